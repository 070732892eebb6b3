// Runs a copy of torvik.wasm that wasm-split instrumented through the page's start-up, as
// main.js runs it on a visit without a link: load, start, open the page's plain address.
// What ran is the profile that keeps those functions in the start-up module.
//   node web/tools/start-profile.js torvik-profiling.wasm torvik-start.profile
import { readFileSync, writeFileSync } from "node:fs";
import { Calculator } from "../module.js";

const [instrumented, profile] = process.argv.slice(2);
if (!profile) throw new Error("usage: start-profile.js INSTRUMENTED.wasm OUT.profile");
const calculator = await Calculator.load(readFileSync(instrumented));
calculator.start(Date.now());
calculator.open("https://torvik.example/");
calculator.takeMessages();
writeFileSync(profile, calculator.startProfile());
