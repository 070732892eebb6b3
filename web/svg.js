// The core's drawings (the chart) shown as images: the SVG text goes whole into an
// <img> by a blob: URL of its own. A document shown as an image runs no script, fetches
// nothing outside itself and takes no events (HTML's rules for images), and none of its
// nodes enter the page's document: a script, a handler, a link or a foreign object in
// it does nothing, and whatever text a drawing quotes stays a picture of text. The page
// then has no nodes of the drawing to make, style and lay out at each change.
//
// The image is handed its new drawing just after the next frame: the browser loads and
// decodes it in a later task anyway, and the URL and the load it starts would otherwise
// cost the task of the key that changed it (and the frame that shows the results).

const texts = new WeakMap();
const waiting = new Map();
let handedOver = null;

function handOver() {
    for (const [image, text] of waiting) {
        const before = image.getAttribute("src");
        image.src = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
        texts.set(image, text);
        // A URL kept would keep its image, and the document the browser made of it, for
        // the page's life.
        if (before) URL.revokeObjectURL(before);
    }
    waiting.clear();
}

// Shows the SVG `text` in `image`, just after the next frame; the drawing it showed
// before is let go then.
export function showDrawing(image, text) {
    // Its size from the start, so that the page around it does not move as it comes.
    const root = /<svg\b[^>]*>/.exec(text)?.[0] ?? "";
    for (const side of ["width", "height"]) {
        const size = new RegExp(`\\s${side}="([\\d.]+)"`).exec(root)?.[1];
        if (size && image.getAttribute(side) !== size) image.setAttribute(side, size);
    }
    waiting.set(image, text);
    handedOver ??= new Promise((done) =>
        requestAnimationFrame(() =>
            setTimeout(() => {
                handedOver = null;
                handOver();
                done();
            }),
        ),
    );
}

// Lets go of the drawing of `image`, which is no longer shown. Its src stays: taking it
// away from an image out of the document would keep the image, and all around it, alive.
export function releaseDrawing(image) {
    waiting.delete(image);
    const before = image.getAttribute("src");
    if (before) URL.revokeObjectURL(before);
    texts.delete(image);
}

// The SVG text `image` shows ("" for none), once the drawings waiting are handed over.
export async function drawingText(image) {
    await handedOver;
    return (image && texts.get(image)) ?? "";
}
