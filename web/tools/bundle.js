// Joins the page's own ES modules into one module file, so that the browser fetches one
// script instead of finding the modules one import at a time. Every module but the
// entry runs in a function scope of its own (the same name may stand in two modules)
// and hands on its exports as an object; an import becomes a read of that object. It
// knows only the forms the page's modules use, each on one line:
//   import { a, b as c } from "./x.js";    import * as x from "./x.js";
//   export function|async function|class|const NAME ...;    export { a, b };
// Anything else that imports or exports is an error, not a silently broken page.

const IMPORT_NAMED = /^import\s*\{([^}]*)\}\s*from\s*"\.\/([\w.-]+\.js)";?\s*$/;
const IMPORT_ALL = /^import\s*\*\s*as\s+(\w+)\s+from\s*"\.\/([\w.-]+\.js)";?\s*$/;
const EXPORT_DECLARATION = /^export\s+((?:async\s+)?function\*?|class|const)\s+(\w+)/;
const EXPORT_LIST = /^export\s*\{([^}]*)\};?\s*$/;
const MODULE_SYNTAX = /^\s*(import|export)\b/;

const objectName = (file) => `__module_${file.replace(/\W/g, "_")}`;

function names(list) {
    return list
        .split(",")
        .map((part) => part.trim())
        .filter(Boolean)
        .map((part) => {
            const [name, as = name] = part.split(/\s+as\s+/);
            return { name, as };
        });
}

// One module's lines with its imports and exports rewritten, what it imports, what it exports.
function rewrite(file, source, keepExports) {
    const imports = [];
    const exports = [];
    const lines = source.split("\n").map((line, i) => {
        const where = `${file}:${i + 1}`;
        let match;
        if ((match = IMPORT_NAMED.exec(line))) {
            imports.push(match[2]);
            const pattern = names(match[1]).map(({ name, as }) => (name === as ? name : `${name}: ${as}`));
            return `const { ${pattern.join(", ")} } = ${objectName(match[2])};`;
        }
        if ((match = IMPORT_ALL.exec(line))) {
            imports.push(match[2]);
            return `const ${match[1]} = ${objectName(match[2])};`;
        }
        if (keepExports && (EXPORT_DECLARATION.test(line) || EXPORT_LIST.test(line))) return line;
        if ((match = EXPORT_DECLARATION.exec(line))) {
            exports.push({ name: match[2], as: match[2] });
            return line.replace(/^export\s+/, "");
        }
        if ((match = EXPORT_LIST.exec(line))) {
            exports.push(...names(match[1]));
            return "";
        }
        if (MODULE_SYNTAX.test(line)) throw new Error(`${where}: this form is not joined: ${line.trim()}`);
        if (line.includes("__module_")) throw new Error(`${where}: the name __module_ is the bundle's own`);
        return line;
    });
    return { lines, imports, exports };
}

// `files`: file name -> source. The entry keeps its own exports and stays the module
// the page loads; the modules it needs come before it, each after what it imports.
export function bundle(files, entry) {
    const order = [];
    const state = new Map();
    const rewritten = new Map();
    const visit = (file, from) => {
        if (state.get(file) === "done") return;
        if (state.get(file) === "visiting") throw new Error(`import cycle through ${file}`);
        if (!(file in files)) throw new Error(`${from ?? "the entry"} imports ${file}, which is not among the modules`);
        state.set(file, "visiting");
        const result = rewrite(file, files[file], file === entry);
        rewritten.set(file, result);
        for (const imported of result.imports) visit(imported, file);
        state.set(file, "done");
        order.push(file);
    };
    visit(entry);

    const parts = order.map((file) => {
        const { lines, exports } = rewritten.get(file);
        if (file === entry) return `// ${file}\n${lines.join("\n")}`;
        const object = exports.map(({ name, as }) => (name === as ? name : `${as}: ${name}`)).join(", ");
        const body = `${lines.join("\n")}\nreturn Object.freeze({ ${object} });`;
        return `// ${file}\nconst ${objectName(file)} = (() => {\n${body}\n})();\n`;
    });
    return parts.join("\n");
}
