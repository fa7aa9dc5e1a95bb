// Times the FIT SDK's JavaScript decoder reading one file whole, as our full read does:
// node bench/fitsdk-decode.mjs <file> <seconds> <records>
// The SDK's default read decodes every message and checks the file's CRC; a decode with an
// error, or with another number of records than expected, stops with a non-zero exit.
// Prints processor milliseconds per read (all of the process's threads) and the reads run. The SDK comes from tests/tools/node_modules
// (npm ci in tests/tools).
import { readFileSync } from "node:fs";

const sdk = await import(new URL("../tests/tools/node_modules/@garmin/fitsdk/src/index.js", import.meta.url));
const [path, seconds = "1", records = "0"] = process.argv.slice(2);
const bytes = readFileSync(path);

const decode = () => {
    const { messages, errors } = new sdk.Decoder(sdk.Stream.fromBuffer(bytes)).read();
    if (errors.length > 0)
        throw new Error(errors.join("; "));
    if (messages.recordMesgs.length !== Number(records))
        throw new Error(`${messages.recordMesgs.length} records read, ${records} expected`);
};
for (let i = 0; i < 3; ++i)
    decode(); // warm-up for the JIT
const budget = Number(seconds) * 1000;
let runs = 0;
const start = performance.now();
const processorStart = process.cpuUsage();
while (performance.now() - start < budget) {
    decode();
    ++runs;
}
const used = process.cpuUsage(processorStart);
console.log(`${((used.user + used.system) / 1000 / runs).toFixed(3)}\t${runs}`);
