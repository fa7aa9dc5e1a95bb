// Prints the FIT profile's ANT+ manufacturer list as one JSON object from id to the
// profile's lower-case identifier ("garmin_fr405_antfs"). The SDK spells the
// identifiers in camel case; the profile itself separates words with underscores.
// Usage: node manufacturers.mjs
import { Profile } from "@garmin/fitsdk";

const identifier = (camel) => camel.replace(/[A-Z]/g, (letter) => "_" + letter.toLowerCase());

const list = {};
for (const [id, name] of Object.entries(Profile.types.manufacturer)) {
    list[id] = identifier(name);
}
console.log(JSON.stringify(list));
