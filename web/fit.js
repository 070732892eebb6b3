// A result that is wider than its place grows into the free room beside it (to the
// left when it is right-aligned, to the right otherwise), never over another control
// or its caption. What still does not fit ends in an ellipsis, and the whole text is
// the element's tool tip; its text stays whole, for screen readers and for copying.

export const NARROW = "(max-width: 519px)";
const GAP_PX = 4;

// Where a control's content is: the text of a label, the box of anything else.
function extent(element) {
    if (element.classList.contains("k-label")) {
        if (!element.textContent.trim()) return null;
        const range = document.createRange();
        range.selectNodeContents(element);
        const rect = range.getBoundingClientRect();
        return rect.width > 0 ? rect : null;
    }
    const rect = element.getBoundingClientRect();
    return rect.width > 0 ? rect : null;
}

function grow(element, control) {
    const container = element.parentElement.parentElement;  // past the row, which only orders
    const own = element.getBoundingClientRect();
    const [, , widthTwips] = control.place;
    if (!widthTwips || own.width === 0) return;
    const pxPerTwip = own.width / widthTwips;
    const box = container.getBoundingClientRect();
    const innerLeft = box.left + container.clientLeft;
    const innerRight = innerLeft + container.clientWidth;
    const rightAligned = control.align === "right";
    let limit = rightAligned ? innerLeft + GAP_PX : innerRight - GAP_PX;
    for (const other of container.querySelectorAll(":scope > .row > .c")) {
        if (other === element || other.classList.contains("c-empty")) continue;
        const rect = extent(other);
        if (!rect || rect.bottom <= own.top || rect.top >= own.bottom) continue;
        if (rightAligned && rect.right <= own.right) limit = Math.max(limit, rect.right + GAP_PX);
        if (!rightAligned && rect.left >= own.left) limit = Math.min(limit, rect.left - GAP_PX);
    }
    const needed = element.scrollWidth;
    const room = rightAligned ? own.right - limit : limit - own.left;
    const width = Math.max(own.width, Math.min(needed, room));
    const left = rightAligned ? own.right - width : own.left;
    element.style.setProperty("--l", ((left - innerLeft) / pxPerTwip).toFixed(2));
    element.style.setProperty("--w", (width / pxPerTwip).toFixed(2));
}

export function fitResult(element, control) {
    element.style.removeProperty("--l");
    element.style.removeProperty("--w");
    element.classList.remove("cut");
    element.removeAttribute("title");
    const text = element.textContent;
    if (!text) return;
    const wraps = control.tint === "red";
    const overflows = () =>
        wraps ? element.scrollHeight > element.clientHeight + 1 : element.scrollWidth > element.clientWidth;
    if (!overflows()) return;
    if (!wraps && !matchMedia(NARROW).matches) grow(element, control);
    if (overflows()) {
        element.classList.add("cut");
        element.title = text;
    }
}
