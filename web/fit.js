// A result that is wider than its place grows into the free room beside it (to the
// left when it is right-aligned, to the right otherwise), never over another control
// or its caption. What still does not fit is drawn smaller, down to three quarters of
// its face; below that a number is drawn in the module's short form that fits (its
// leading digits, "…" and its power of ten: "4.96…E+08", never digits that read as
// another number), and a name ends in an ellipsis. The whole text is then the element's
// tool tip, and the result shows it whole while it has the focus; its text stays
// whole, for screen readers and for copying.
// How a result came about (its description) is its tool tip and accessible
// description, after the whole text where the result is cut.

// The touch layout (style.css): a finger for a pointer, or a screen too small for the
// desktop window with its text at 13 px (scale 1.25).
export const NARROW = "(pointer: coarse), (max-width: 759px), (max-height: 559px)";
const GAP_PX = 4;
// The smallest a result is drawn, against its own face, and the steps down to it.
const SMALLEST_SCALE = 0.75;
const SCALE_STEP = 0.05;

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
    const container = element.parentElement.parentElement; // past the row, which only orders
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
const shortForms = new WeakMap();

// Sets a number's short forms (the module's, most digits first; none for a name).
export function setShortForms(element, forms) {
    shortForms.set(element, forms);
}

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

const listening = new WeakSet();

// A result that the module names as a page's stop (keys.resultStops) is a stop of Tab
// while it holds a value, as on the desktop; any result is one while it is shortened. Its explanation shows as it takes the
// focus (style.css), and Escape puts it away until the focus comes again.
export function setReachable(element) {
    const tabIndex =
        element.textContent && (element.classList.contains("tab-stop") || element.classList.contains("cut")) ? 0 : -1;
    if (element.tabIndex !== tabIndex) element.tabIndex = tabIndex;
    if (!listening.has(element)) {
        listening.add(element);
        element.addEventListener("keydown", (event) => {
            if (event.key !== "Escape" || element.classList.contains("quiet") || !explains(element)) return;
            event.preventDefault();
            event.stopPropagation();
            element.classList.add("quiet");
        });
        element.addEventListener("blur", () => element.classList.remove("quiet"));
    }
}

// Whether the result shows more while it has the focus than it does without.
const explains = (element) => element.classList.contains("cut") || element.hasAttribute("aria-description");

function reset(element) {
    if (!fitted.has(element)) return;
    fitted.delete(element);
    element.style.removeProperty("--l");
    element.style.removeProperty("--w");
    element.style.removeProperty("font-size");
    element.style.removeProperty("--short-size");
    element.style.removeProperty("width");
    element.classList.remove("cut", "short");
    delete element.dataset.short;
    setReachable(element);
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
    // Smaller first, so that every digit stays: each step read for all results at once.
    let cut = over.filter(([element, control]) => !wraps(control) && overflows(element, control));
    const faces = cut.map(([element]) => parseFloat(getComputedStyle(element).fontSize));
    for (let scale = 1 - SCALE_STEP; cut.length > 0 && scale >= SMALLEST_SCALE - 1e-9; scale -= SCALE_STEP) {
        cut.forEach(([element], i) => element.style.setProperty("font-size", `${(faces[i] * scale).toFixed(2)}px`));
        const still = cut.map(([element, control]) => overflows(element, control));
        faces.splice(0, faces.length, ...faces.filter((_, i) => still[i]));
        cut = cut.filter((_, i) => still[i]);
    }
    cut = [...cut, ...over.filter(([element, control]) => wraps(control) && overflows(element, control))];
    for (const [element] of cut) {
        // A number: the short form with the most digits that fits, "…" and its power at least.
        const forms = shortForms.get(element) ?? [];
        if (forms.length > 0) {
            // The whole text takes no room: the short form stands where it would, aligned as it
            // is, in the box the whole text had (the flowing layout would shrink it).
            element.style.setProperty("width", `${element.getBoundingClientRect().width}px`);
            element.style.setProperty("--short-size", getComputedStyle(element).fontSize);
            element.style.setProperty("font-size", "0");
            element.classList.add("short");
            // The form with the most digits that fits, read back from the layout.
            const fits = forms.findIndex((form) => {
                element.dataset.short = form;
                return element.scrollWidth <= element.clientWidth;
            });
            if (fits < 0) element.dataset.short = forms[forms.length - 1];
        }
        element.classList.add("cut"); // whole while it has the focus
        setReachable(element);
        showTitle(element);
    }
}

// Results whose text changed, fitted together at the next animation frame once flush()
// says an action's changes are shown: before that frame's own style, layout and paint,
// so no frame shows them unfitted, and the action's task waits for no layout.
export class ResultFitter {
    constructor() {
        this.pending = new Map();
        this.queued = new Set();
        this.scheduled = false;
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
        if (this.pending.size === 0 || this.scheduled) return;
        this.scheduled = true;
        requestAnimationFrame(() => {
            this.scheduled = false;
            const results = [...this.pending];
            this.pending.clear();
            fitResults(results);
        });
    }
}
