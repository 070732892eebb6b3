// The main window's keyboard tables (LOOK's keys) applied to the page: Enter in an
// input presses its page's compute button, Picture1's keys step TE and TK, and a
// button's shortcut presses it (as a click would, not while it is disabled) wherever
// the focus is.

import { Action } from "./module.js";
import { keyShortcut } from "./render.js";

// "Control+Shift+C": does the key event press it?
function pressedBy(event, shortcut) {
    const parts = shortcut.split("+");
    const key = parts.pop();
    return (
        event.ctrlKey === parts.includes("Control") &&
        event.shiftKey === parts.includes("Shift") &&
        event.altKey === parts.includes("Alt") &&
        !event.metaKey &&
        event.key.toLowerCase() === key.toLowerCase()
    );
}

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
        const key = (keys.picture ?? []).find((k) => k.key === event.key);
        if (!key) return;
        event.preventDefault();
        page.act(key.spin, key.up ? Action.spinUp : Action.spinDown);
    });

    const shortcuts = (keys.shortcuts ?? []).map((button) => ({ name: button.name, shortcut: keyShortcut(button.shortcut) }));
    document.addEventListener("keydown", (event) => {
        if (event.defaultPrevented || event.repeat || page.messages.open) return;
        const hit = shortcuts.find(({ shortcut }) => pressedBy(event, shortcut));
        if (!hit) return;
        event.preventDefault();
        page.mainControl(hit.name)?.click();
    });
}
