// The main window's keyboard tables (LOOK's keys) applied to the page: Enter in an
// input presses its page's compute button, Picture1's keys step TE and TK, and the
// buttons with shortcuts are pressed by their access keys (Alt+letter, render.js),
// wherever the focus is: Ctrl and its letters stay the browser's.

import { Action } from "./module.js";

// `page`: act, its main controls by name, and whether a message box is open.
export function bindKeys(page, keys) {
    for (const [input, button] of Object.entries(keys.enter ?? {})) {
        page.mainControl(input)?.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || event.isComposing) return;
            event.preventDefault();
            page.act(button, Action.click);
        });
    }

    const picture = page.mainControl("Picture1");
    picture?.addEventListener("keydown", (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        if (!pressPictureKey(page, keys, event.key)) return;
        event.preventDefault();
    });

    // Alt and a button's access key press it where the browser itself does not (a
    // browser that does clicks it before the key reaches the page: that click counts).
    const clickedNow = new Set();
    const buttons = (keys.shortcuts ?? []).map((b) => page.mainControl(b.name)).filter(Boolean);
    for (const button of buttons) {
        button.addEventListener("click", () => {
            clickedNow.add(button);
            setTimeout(() => clickedNow.delete(button));
        });
    }
    document.addEventListener("keydown", (event) => {
        if (!event.altKey || event.ctrlKey || event.metaKey || event.repeat || page.messages.open) return;
        const button = buttons.find((b) => b.accessKey && b.accessKey === event.key.toLowerCase());
        if (!button) return;
        event.preventDefault();
        if (!clickedNow.has(button)) button.click();
    });
}

// Steps the spin that Picture1's `key` steps (keys.picture), as a click on that arrow does;
// false for a key the picture does not take. Also for a key pressed before the module ran.
export function pressPictureKey(page, keys, key) {
    const step = (keys.picture ?? []).find((k) => k.key === key);
    if (step) page.act(step.spin, step.up ? Action.spinUp : Action.spinDown);
    return step !== undefined;
}
