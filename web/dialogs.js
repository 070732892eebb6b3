// The modal message box, shown for each message the last action produced, one after
// another, over the window the message belongs to; and where a non-modal window stands
// beside the main window.

// Room kept between a message box and the edges of the screen.
const EDGE_PX = 8;

// Where a box of `length` starts on a screen of `room` to stand centred over the span
// from `start` to `end`, `EDGE_PX` inside the screen's edges (centred on the screen where
// it has no room for them).
function centredOver(start, end, length, room) {
    const free = room - length;
    if (free <= 2 * EDGE_PX) return Math.max(0, free / 2);
    return Math.min(Math.max((start + end - length) / 2, EDGE_PX), free - EDGE_PX);
}

export class MessageBox {
    constructor(dialog) {
        this.dialog = dialog;
        this.queue = [];
        this.title = dialog.querySelector('[data-part="title"]');
        this.text = dialog.querySelector('[data-part="text"]');
        dialog.querySelector('[data-part="ok"]').addEventListener("click", () => dialog.close());
        dialog.addEventListener("close", () => this.next());
        // A phone turned while the box is open: it stays over its window and on the screen,
        // once the windows have taken their new places (at the next frame).
        addEventListener("resize", () => requestAnimationFrame(() => this.dialog.open && this.place()));
    }

    get open() {
        return this.dialog.open || this.queue.length > 0;
    }

    // `owner`: the element of the window the messages belong to; by default the window
    // that holds the focus, where the user's action came from.
    show(messages, owner = document.activeElement?.closest("dialog.window-dialog[open], main")) {
        this.queue.push(...messages.map((message) => ({ message, owner })));
        if (!this.dialog.open) this.next();
    }

    next() {
        const shown = this.queue.shift();
        if (!shown) return;
        this.owner = shown.owner;
        this.title.textContent = shown.message.title;
        this.text.textContent = shown.message.text;
        this.dialog.showModal();
        this.place();
    }

    // Centred over the part of its window that the screen shows (the screen where that
    // window is gone or not shown), wholly on the screen; the browser keeps it no larger
    // than the screen, its text scrolling inside it.
    place() {
        const style = this.dialog.style;
        style.removeProperty("translate");
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        let [left, top, right, bottom] = [0, 0, width, height];
        if (this.owner?.isConnected && this.owner.checkVisibility()) {
            const window = this.owner.getBoundingClientRect();
            const seen = [
                Math.max(window.left, 0),
                Math.max(window.top, 0),
                Math.min(window.right, width),
                Math.min(window.bottom, height),
            ];
            if (seen[2] > seen[0] && seen[3] > seen[1]) [left, top, right, bottom] = seen;
        }
        const box = this.dialog.getBoundingClientRect();
        const x = centredOver(left, right, box.width, width) - box.left;
        const y = centredOver(top, bottom, box.height, height) - box.top;
        style.setProperty("translate", `${Math.round(x)}px ${Math.round(y)}px`);
    }
}

// A non-modal box beside the main window where there is room (under the boxes already
// there), else under it (in the page's flow), so that it never covers a control of the
// window nor another box.
export function placeBeside(dialog, mainWindow) {
    const main = mainWindow.getBoundingClientRect();
    const margin = 12;
    dialog.classList.remove("below");
    const width = dialog.getBoundingClientRect().width;
    if (main.right + margin + width <= document.documentElement.clientWidth) {
        // Under the windows already beside the main window, never over one of them.
        let top = main.top;
        for (const other of document.querySelectorAll("dialog[open]")) {
            if (other === dialog || other.classList.contains("below") || !other.style.left) continue;
            top = Math.max(top, other.getBoundingClientRect().bottom + margin);
        }
        dialog.style.left = `${main.right + margin + scrollX}px`;
        dialog.style.top = `${top + scrollY}px`;
    } else {
        dialog.classList.add("below");
        dialog.style.removeProperty("left");
        dialog.style.removeProperty("top");
        dialog.scrollIntoView({ block: "nearest" });
    }
}
