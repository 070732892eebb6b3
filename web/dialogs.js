// The modal message box, shown for each message the last action produced, one after
// another; and where a non-modal window stands beside the main window.

export class MessageBox {
    constructor(dialog) {
        this.dialog = dialog;
        this.queue = [];
        this.title = dialog.querySelector('[data-part="title"]');
        this.text = dialog.querySelector('[data-part="text"]');
        dialog.querySelector('[data-part="ok"]').addEventListener("click", () => dialog.close());
        dialog.addEventListener("close", () => this.next());
    }

    get open() {
        return this.dialog.open || this.queue.length > 0;
    }

    show(messages) {
        this.queue.push(...messages);
        if (!this.dialog.open) this.next();
    }

    next() {
        const message = this.queue.shift();
        if (!message) return;
        this.title.textContent = message.title;
        this.text.textContent = message.text;
        this.dialog.showModal();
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
