// The core's drawings (the chart) shown as images: the SVG text goes whole into an
// <img> by a blob: URL of its own. A document shown as an image runs no script, fetches
// nothing outside itself and takes no events (HTML's rules for images), and none of its
// nodes enter the page's document: a script, a handler, a link or a foreign object in
// it does nothing, and whatever text a drawing quotes stays a picture of text. The page
// then has no nodes of the drawing to make, style and lay out at each change.

const texts = new WeakMap();

// Shows the SVG `text` in `image`; the drawing it showed before is let go (a URL kept
// would keep its image, and the document the browser made of it, for the page's life).
export function showDrawing(image, text) {
    const before = image.getAttribute("src");
    image.src = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
    texts.set(image, text);
    if (before) URL.revokeObjectURL(before);
}

// Lets go of the drawing of `image`, which is no longer shown. Its src stays: taking it
// away from an image out of the document would keep the image, and all around it, alive.
export function releaseDrawing(image) {
    const before = image.getAttribute("src");
    if (before) URL.revokeObjectURL(before);
    texts.delete(image);
}

// The SVG text `image` shows ("" for none).
export const drawingText = (image) => (image && texts.get(image)) ?? "";
