// Decodes FIT files with the FIT SDK's own JavaScript decoder and prints, per file, one
// JSON line: whether the SDK accepts it, its errors, the message counts and the decoded
// values the tests compare, among them every lap's span. Usage: node fitdecode.mjs <file>...
import { readFileSync } from "node:fs";
import { Decoder, Stream } from "@garmin/fitsdk";

for (const path of process.argv.slice(2)) {
    const stream = Stream.fromBuffer(readFileSync(path));
    const decoder = new Decoder(stream);
    const isFit = decoder.isFIT();
    const integrity = decoder.checkIntegrity();
    const { messages, errors } = decoder.read();
    const count = (name) => (messages[name] ?? []).length;
    const first = (name) => (messages[name] ?? [])[0] ?? null;
    console.log(JSON.stringify({
        path,
        isFit,
        integrity,
        errors: errors.map((error) => String(error?.message ?? error)),
        fileIds: count("fileIdMesgs"),
        events: count("eventMesgs"),
        records: count("recordMesgs"),
        laps: count("lapMesgs"),
        sessions: count("sessionMesgs"),
        activities: count("activityMesgs"),
        hrvs: count("hrvMesgs"),
        firstRecord: first("recordMesgs"),
        firstLap: first("lapMesgs"),
        session: first("sessionMesgs"),
        activity: first("activityMesgs"),
        fileId: first("fileIdMesgs"),
        hrv: messages.hrvMesgs ?? [],
        lapSpans: (messages.lapMesgs ?? []).map((lap) => ({
            startTime: lap.startTime,
            timestamp: lap.timestamp,
            totalElapsedTime: lap.totalElapsedTime,
            totalTimerTime: lap.totalTimerTime,
            totalDistance: lap.totalDistance,
        })),
        recordsWithoutHeartRate: (messages.recordMesgs ?? []).filter((record) => record.heartRate === undefined).length,
    }));
}
