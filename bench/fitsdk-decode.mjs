// Times the FIT SDK's JavaScript decoder on one file: node bench/fitsdk-decode.mjs <file> [seconds]
// Prints one line per decoder setting: its name, milliseconds per decode and decodes run.
// The SDK comes from tests/tools/node_modules (npm ci in tests/tools).
import { readFileSync } from "node:fs";

const sdk = await import(new URL("../tests/tools/node_modules/@garmin/fitsdk/src/index.js", import.meta.url));
const [path, seconds = "3"] = process.argv.slice(2);
const bytes = readFileSync(path);

// The SDK's defaults turn values into scaled numbers, strings and dates; "raw" leaves the
// stored numbers as they are, which is closer to what our decoder does.
const settings = {
    "sdk defaults": {},
    "sdk raw values": {
        applyScaleAndOffset: false,
        expandSubFields: false,
        expandComponents: false,
        convertTypesToStrings: false,
        convertDateTimesToDates: false,
        mergeHeartRates: false,
    },
};

for (const [name, options] of Object.entries(settings)) {
    const decode = () => {
        const { messages, errors } = new sdk.Decoder(sdk.Stream.fromBuffer(bytes)).read(options);
        if (errors.length > 0)
            throw new Error(`${name}: ${errors.join("; ")}`);
        return messages.recordMesgs.length;
    };
    for (let i = 0; i < 3; ++i)
        decode(); // warm-up for the JIT
    const budget = Number(seconds) * 1000;
    let runs = 0;
    const start = performance.now();
    while (performance.now() - start < budget) {
        decode();
        ++runs;
    }
    const elapsed = performance.now() - start;
    console.log(`${name}\t${(elapsed / runs).toFixed(3)}\t${runs}`);
}
