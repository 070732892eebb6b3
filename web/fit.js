// A result that is wider than its place grows into the free room beside it (to the
// left when it is right-aligned, to the right otherwise), never over another control
// or its caption. What still does not fit ends in an ellipsis, the whole text is the
// element's tool tip, and the result is a stop of Tab, whole while it has the focus;
// its text stays whole, for screen readers and for copying.
// How a result came about (its description) is its tool tip and accessible
// description, after the whole text where the result is cut.

// The touch layout (style.css): a finger for a pointer, or a screen too small for the
// desktop window with its text at 13 px (scale 1.25).
export const NARROW = "(pointer: coarse), (max-width: 759px), (max-height: 559px)";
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

// Where the result can reach: its place widened into the free room beside it, in its
// container's twips ({left, width}), or null when it stays in its place.
function room(element, control) {
    const container = element.parentElement.parentElement;  // past the row, which only orders
    const own = element.getBoundingClientRect();
    const [, , widthTwips] = control.place;
    if (!widthTwips || own.width === 0) return null;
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
    const space = rightAligned ? own.right - limit : limit - own.left;
    const width = Math.max(own.width, Math.min(needed, space));
    const left = rightAligned ? own.right - width : own.left;
    return { left: ((left - innerLeft) / pxPerTwip).toFixed(2), width: (width / pxPerTwip).toFixed(2) };
}

const wraps = (control) => control.tint === "red";

function overflows(element, control) {
    return wraps(control) ? element.scrollHeight > element.clientHeight + 1 : element.scrollWidth > element.clientWidth;
}

// The results that were grown or cut, so that a result that never was is not touched.
const fitted = new WeakSet();
const descriptions = new WeakMap();

function showTitle(element) {
    const whole = element.classList.contains("cut") ? element.textContent : "";
    const title = [whole, descriptions.get(element) ?? ""].filter(Boolean).join("\n");
    if (title) element.title = title;
    else element.removeAttribute("title");
}

// Sets how the result came about ("" for nothing to say).
export function describe(element, description) {
    descriptions.set(element, description);
    if (description) element.setAttribute("aria-description", description);
    else element.removeAttribute("aria-description");
    showTitle(element);
}

function reset(element) {
    if (!fitted.has(element)) return;
    fitted.delete(element);
    element.style.removeProperty("--l");
    element.style.removeProperty("--w");
    element.classList.remove("cut");
    element.tabIndex = -1;
    showTitle(element);
}

// Fits results together: every write that undoes an earlier fit, then every reading,
// then what the readings call for, so that the page lays out once for all of them and
// not once per result (and not at all while no result overflows).
export function fitResults(results) {
    for (const [element] of results) reset(element);
    const over = results.filter(([element, control]) => element.textContent && overflows(element, control));
    if (over.length === 0) return;
    const narrow = matchMedia(NARROW).matches;
    const grown = over.map(([element, control]) => (!wraps(control) && !narrow ? room(element, control) : null));
    over.forEach(([element], i) => {
        fitted.add(element);
        if (!grown[i]) return;
        element.style.setProperty("--l", grown[i].left);
        element.style.setProperty("--w", grown[i].width);
    });
    const cut = over.filter(([element, control]) => overflows(element, control));
    for (const [element] of cut) {
        element.classList.add("cut");
        element.tabIndex = 0;  // a stop of Tab while shortened: the focus shows it whole
        showTitle(element);
    }
}

// Results whose text changed, fitted together by flush() once an action's changes are shown.
export class ResultFitter {
    constructor() {
        this.pending = new Map();
        this.queued = new Set();
    }

    queue(element, control) {
        this.pending.set(element, control);
        this.queued.add(element);
    }

    // From now on, notes the results queued; the function returns those noted so far.
    get changed() {
        this.queued = new Set();
        const queued = this.queued;
        return () => [...queued];
    }

    flush() {
        if (this.pending.size === 0) return;
        const results = [...this.pending];
        this.pending.clear();
        fitResults(results);
    }
}
