<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation>Geef de configuratie een naam</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>Sensorconfiguratie</translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation>ANT+ USB-stick:</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Naam configuratie:</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Smart trainer</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Vermogensmeter</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; kan ook je weerstand regelen. Als smart trainer gebruiken?</translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation>Als smart trainer gebruiken</translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation>Cadanssensor</translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation>Snelheidssensor</translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation>Hartslagsensor</translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation>Simulatiemodus</translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation>Direct vermogen</translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation>Virtueel vermogen</translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation>Wielmaat handmatig instellen</translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation>Band:</translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation>Eigen omtrek (mm):</translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation>Vast vermogen</translation>
    </message>
    <message>
        <source>Bluetooth Adapter:</source>
        <translation>Bluetooth-adapter:</translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar Home</translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation>Dit artikel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation>%1 rijden</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rijden</translation>
    </message>
</context>
<context>
    <name>BalanceDialItem</name>
    <message>
        <source>L/R</source>
        <extracomment>Left/right pedal power balance on a dial; display space is tight, about three characters.</extracomment>
        <translation>L/R</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The whole ride queue&apos;s average; display space is tight.</extracomment>
        <translation>WR GEM</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation>RONDE</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>GEM</translation>
    </message>
</context>
<context>
    <name>BleScanDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation>BLE-sensordiagnose</translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation>⚠ &lt;b&gt;Diagnosehulpmiddel.&lt;/b&gt; Het test één BLE-sensor tegelijk en &lt;b&gt;slaat die niet op&lt;/b&gt; voor je ritten.&lt;br&gt;Wil je sensoren koppelen om mee te rijden, gebruik dan hieronder &lt;b&gt;Opslaan in sensorconfiguratie…&lt;/b&gt;, of sluit dit venster en ga naar &lt;b&gt;Instellingen → Sensoren → Nieuwe configuratie maken (ANT+ / BLE)…&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation>Alle apparaten tonen</translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation>Uit: toont alleen apparaten die het gekozen type bieden, zodat tv&apos;s en telefoons verborgen blijven. Aan: toont elk BLE-apparaat (voor foutopsporing).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Test beëindigen</translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation>Opslaan in sensorconfiguratie…</translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation>Sluit deze test en opent het venster om sensoren te koppelen, waarin je sensoren voor je ritten opslaat.</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Live gegevens</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Hartslag</translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation>Vermogen (W)</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadans</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Snelheid (km/h)</translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation>Wiel (rpm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Afstand (m)</translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation>Verstreken (s)</translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation>Trainerbesturing (FTMS)</translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation>Besturing aanvragen</translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation>ERG-modus:</translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation>Doelvermogen instellen (ERG)</translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation>SIM-modus:</translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation>Helling instellen (SIM)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>CalmSpinBox</name>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Typ een getal van %1 tot %2.</translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation>⟳ synchroniseren…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation>⚠ Sommige ritgegevens konden niet worden gedownload — controleer je verbinding</translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation>⚠ Log in om je ritten op te slaan</translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation>⚠ Opslaan mislukt – probeer het opnieuw</translation>
    </message>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n nieuw</numerusform>
            <numerusform>+%n nieuw</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n keer</numerusform>
            <numerusform>%n keer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation>%1 nu onderweg</translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation>Filteren op ritnaam</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation>Filteren op (een deel van) de naam van de rit</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation>Filteren op land</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation>Alleen gedownload</translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation>Alleen ritten tonen die je al naar deze computer hebt gedownload</translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation>Alleen live rijders</translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation>Ritten tonen waarop nu andere fietsers onderweg zijn</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschatte rijtijd</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n rit gevonden</numerusform>
            <numerusform>%n ritten gevonden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation>Geen ritten met een locatie op de kaart voldoen aan je filters.</translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation>Nog geen lokale videobestanden</translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation>Kan ritten niet laden</translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation>Ritten laden…</translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation>Geen ritten voldoen aan je filters</translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation>Sommige ritgegevens konden niet worden gedownload. Controleer je internetverbinding en start Velorinox opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation>De ritcatalogus wordt nog geladen. Geef het even de tijd, of controleer je internetverbinding als dit zo blijft.</translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation>Dit tabblad toont je eigen videobestanden (zoals RLV of MP4) uit de mappen in Instellingen → Video&apos;s. Ritten die je van Velorinox downloadt, blijven op het tabblad Webritten staan: zet &quot;Alleen gedownload&quot; aan om ze te zien.</translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation>Webritten bekijken</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation>Wachtrij bekijken (%1)  ▸</translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation>Wachtrij is leeg — tik op ritten om ze toe te voegen</translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation>Velorinox-webritten</translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation>Lokaal geïnstalleerde ritten</translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation>Klik op ritten om ze toe te voegen; ze volgen na elkaar.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation>Wachtrij maken</translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation>Meer ritten toevoegen</translation>
    </message>
    <message>
        <source>Sign in to see the rides</source>
        <translation>Log in om de ritten te zien</translation>
    </message>
    <message>
        <source>The ride catalog comes with your Velorinox account. Sign in, and it loads.</source>
        <translation>De rittencatalogus hoort bij je Velorinox-account. Log in, dan wordt hij geladen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Probeer de bereiken voor hoogtemeters, moeilijkheid of afstand te verruimen, of maak het zoekveld leeg om de %n beschikbare rit te zien.</numerusform>
            <numerusform>Probeer de bereiken voor hoogtemeters, moeilijkheid of afstand te verruimen, of maak het zoekveld leeg om alle %n beschikbare ritten te zien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>Je hebt %n lokale video, maar die voldoet niet aan je huidige filters. Probeer de zoekcriteria te verruimen.</numerusform>
            <numerusform>Je hebt %n lokale video&apos;s, maar geen ervan voldoet aan je huidige filters. Probeer de zoekcriteria te verruimen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation>Volgorde van de uitdaging</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Ritnaam</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Populariteit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 van %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation>✓ Opnieuw rijden</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rijden</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Renner</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Ritten</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation>Hoogtem.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Alle uitdagingen</translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation>● NU LIVE</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Binnenkort</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge verdiend</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Totale afstand</translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation>Totale hoogtemeters</translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation>Van de periode verstreken</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Je voortgang</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Alles voltooid</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>Nog %1 te gaan</translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation>Uitdaging afgelopen</translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation>Plaats %1 van %2 op afstand</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation>Deze uitdaging kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation>Ritten van de uitdaging</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation>Klassement van de uitdaging</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Snelste</translation>
    </message>
    <message>
        <source>My position</source>
        <translation>Mijn positie</translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation>Nog geen klassement – wees de eerste.</translation>
    </message>
    <message>
        <source>This ride is not in your catalogue yet.</source>
        <translation>Deze rit staat nog niet in je catalogus.</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n rit</numerusform>
            <numerusform>%n ritten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Nog %n dag</numerusform>
            <numerusform>Nog %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>van %n rit</numerusform>
            <numerusform>van %n ritten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>Nog %1 te gaan in %n dag</numerusform>
            <numerusform>Nog %1 te gaan in %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n rijder</numerusform>
            <numerusform>%n rijders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>de top %1 · %n rijder</numerusform>
            <numerusform>de top %1 · %n rijders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengesBackend</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>ChallengesPage</name>
    <message>
        <source>● LIVE NOW</source>
        <translation>● NU LIVE</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Binnenkort</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Je voortgang</translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation>Verstreken deel van de uitdaging</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Begint op %1</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge verdiend</translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation>Uitdaging bekijken</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Uitdagingen</translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation>Fietsuitdagingen in etappes over iconische koersroutes</translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation>Uitdagingen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation>Lopende uitdagingen</translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation>Komende uitdagingen</translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation>Afgelopen uitdagingen</translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation>Het afgelopen jaar geëindigd</translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation>Op dit moment geen uitdagingen – kijk binnenkort nog eens.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Nog %n dag</numerusform>
            <numerusform>Nog %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n rit</numerusform>
            <numerusform>%1 / %n ritten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to see the challenges and where you stand in them.</source>
        <translation>Log in om de uitdagingen te zien en waar je daarin staat.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>CopyableAddress</name>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation>Onafgemaakte rit hervatten</translation>
    </message>
    <message>
        <source>Complete Distance</source>
        <translation>Volledig parcours</translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Course name</source>
        <translation>Naam parcours</translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation>Typ hier de naam van het parcours</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation>Nieuw parcours opslaan</translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation>Geef het parcours een naam voordat je opslaat</translation>
    </message>
    <message>
        <source>Move the handles apart to give the course a length</source>
        <translation>Schuif de grepen uit elkaar om het parcours een lengte te geven</translation>
    </message>
</context>
<context>
    <name>DialItem</name>
    <message>
        <source>PWR</source>
        <extracomment>The power reading&apos;s short name on a dial; display space is tight, about three characters.</extracomment>
        <translation>VERM</translation>
    </message>
</context>
<context>
    <name>DownloadRegion</name>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Noord-Amerika</translation>
    </message>
    <message>
        <source>Australia/NZ</source>
        <translation>Australië/NZ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test van video-instellingen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze test downloadt een paar bestanden om je verbindingssnelheid te meten, dus zorg dat je een breedbandverbinding gebruikt.&lt;/p&gt;&lt;p&gt;Daarna speelt hij een testvideo af om te controleren welke videokwaliteit je computer aankan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation>Tests starten</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Downloadregio</translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation>Geteste regio</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Huidige snelheid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Noord-Amerika</translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation>Beste downloadregio</translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation>Videodecodering</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation>Decodeersnelheid</translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation>Optimale videokwaliteit</translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>%1 gemiddeld</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max. %1</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Klimmen</translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation>↓ %1</translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation>%1 van FTP</translation>
    </message>
    <message>
        <source>Average power</source>
        <translation>Gemiddeld vermogen</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Hartslag</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadans</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Max. vermogen</translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation>%1 (max. %2)</translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation>Balans L / R</translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation>Genorm. vermogen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeid</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorieën</translation>
    </message>
    <message>
        <source>  ·  </source>
        <translation>  ·  </translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>New personal best</source>
        <translation>Nieuw persoonlijk record</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Hoogteprofiel</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Beste %1</translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation>Tijd in vermogenszones</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Klassement</translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation>Beoordeel deze rit</translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation>In je favorieten</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Uitfietsen</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Rit opslaan</translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation>Enter of S om op te slaan · Esc om te annuleren</translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation>Enter of S om op te slaan</translation>
    </message>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Ring · %1</numerusform>
            <numerusform>Ringen · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation>Rit beëindigen en opslaan?</translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation>Rit opslaan?</translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation>Rit als favoriet houden?</translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation>Rit aan favorieten toevoegen?</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation>+%1 achter de snelste</translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation>Snelste tijd!</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.</source>
        <translation>Alleen het parcours. Je warming-up en cooling-down staan in de opgeslagen .fit- en .tcx-bestanden.</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit file.</source>
        <translation>Alleen het parcours. Je warming-up en cooling-down staan in het opgeslagen .fit-bestand.</translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Welkom bij Velorinox</translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation>Je rijdersprofiel</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation>Netwerk &amp; videokwaliteit</translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation>Voorkeuren ritscherm</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Alles klaar!</translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation>Laten we je klaarmaken voor je eerste rit. Dit duurt ongeveer 2-3 minuten.</translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation>Deze gegevens voeden de fysica-engine van de rit — ze bepalen de gesimuleerde snelheid en inspanning op beklimmingen.</translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation>Koppel je smart trainer of vermogensmeter, plus eventuele hartslag-, cadans- of snelheidssensoren. Je kunt dit ook later doen.</translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation>We kiezen de snelste Velorinox-downloadregio en raden de beste videokwaliteit aan die je hardware aankan.</translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation>Hoe het ritscherm eruitziet terwijl je trapt. Je kunt dit allemaal later wijzigen via Instellingen → Ritbeleving.</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>Installatie voltooid!</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation>&lt;p&gt;We lopen het volgende door:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rijdersprofiel&lt;/b&gt; — eenheden (metrisch/imperiaal), gewicht, fietsgewicht (gebruikt voor de fysicasimulatie van de rit)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensoren&lt;/b&gt; — hartslag, vermogen, cadans en smart trainer, als je die hebt&lt;/li&gt;&lt;li&gt;&lt;b&gt;Netwerk &amp;amp; videokwaliteit&lt;/b&gt; — kies de beste downloadregio en HD/4K op basis van je computer&lt;/li&gt;&lt;li&gt;&lt;b&gt;Voorkeuren ritscherm&lt;/b&gt; — indeling, kaart en weergaveopties tijdens de rit&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Alles wat je hier instelt, kun je later wijzigen via &lt;b&gt;Instellingen&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Klik op &lt;b&gt;Volgende&lt;/b&gt; als je klaar bent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation>Ongeveer kloppen is goed genoeg; je kunt het later verfijnen.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Metrisch (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Imperiaal (lbs)</translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation>Gewicht rijder</translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation>Gewicht racefiets</translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Het koppelvenster scant Bluetooth (BLE) en ANT+ (als er een USB-stick is aangesloten) en slaat je sensoren op als een configuratie met een naam.&lt;/p&gt;&lt;p&gt;Voor je eerste rit moet je een trainer of vermogensmeter hebben ingesteld.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation>Sensoren configureren…</translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De test controleert twee dingen:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Downloadsnelheid&lt;/b&gt; vanuit elke regio (Noord-Amerika, Europa). De snelste wordt je standaardregio.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Videodecodering&lt;/b&gt;: hoeveel frames per seconde je computer kan decoderen. Bij 100+ fps krijg je 4K UHD, bij 50–100 fps 1080 HD en onder 50 fps 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Het duurt ongeveer 30 seconden. Sla je de test over, dan gebruikt Velorinox 1080 HD en de regio van je account.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Test uitvoeren…</translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation>Meetwaarden en profiel onder de video plaatsen</translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation>Aan: de meetwaarden en het hoogteprofiel staan onder de video, die kleiner wordt om ruimte te maken. Uit: ze zweven over de video.</translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation>Interessante punten tonen tijdens ritten</translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation>Pop-upmarkeringen met informatie op opvallende plekken langs de route (bergtoppen, plaatsgrenzen enz.).</translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation>Vermogenswaarden kleuren per trainingszone</translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation>De vermogenswaarde krijgt de kleur van je vermogenszone (blauw/groen/geel/oranje/rood/paars), zodat je je intensiteit in één oogopslag ziet.</translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation>Kaart tijdens de rit:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klik op &lt;b&gt;Voltooien&lt;/b&gt; en kies dan een rit bij &lt;b&gt;Ritten&lt;/b&gt; om te beginnen. Je instellingen gelden meteen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handige sneltoetsen tijdens een rit&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Volledig scherm aan/uit&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ronde markeren&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Kaart aan/uit&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rondeweergave aan/uit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Profielweergaven wisselen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Schermafbeelding maken&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Weergaven meetwaarden wisselen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rit beëindigen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Doelvermogen aanpassen (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ERG-modus aan/uit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Druk tijdens een rit op &lt;b&gt;H&lt;/b&gt; om alle sneltoetsen te zien.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wil je iets wijzigen? Open &lt;b&gt;Instellingen&lt;/b&gt; op elk moment via het tandwiel onder in de linkerbalk. Wil je deze wizard opnieuw doorlopen, ga dan naar &lt;b&gt;Instellingen → Algemeen → Installatiewizard opnieuw starten&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation>Nieuwe rit</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Uitdaging</translation>
    </message>
    <message>
        <source>App release</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evenement</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nieuws</translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation>%1 klimmen</translation>
    </message>
    <message>
        <source>~%1 min</source>
        <translation>~%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Ringen</numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Korte rit</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Stevige rit</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grote rit</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Enorme rit</translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation>Epische rit</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation>Op de website</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brons</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Koninklijk</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Onsterfelijk</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transcendent</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Eeuwig</translation>
    </message>
    <message>
        <source>Welcome back, %1</source>
        <translation>Welkom terug, %1</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Welkom terug</translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation>Het hoogste niveau — alsof je onze hele catalogus hebt gereden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; tot &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Ring tot de volgende ster</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Ringen tot de volgende ster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Deze week: %1 Ring</numerusform>
            <numerusform>Deze week: %1 Ringen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation>%1 %2% t.o.v. vorige week</translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>In je huidige tempo: %1 over ongeveer %n rit</numerusform>
            <numerusform>In je huidige tempo: %1 over ongeveer %n ritten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>In je huidige tempo: %1 over ongeveer %n week</numerusform>
            <numerusform>In je huidige tempo: %1 over ongeveer %n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>In je huidige tempo: %1 over ongeveer %n maand</numerusform>
            <numerusform>In je huidige tempo: %1 over ongeveer %n maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation>Elke rit levert Ringen op: 1 per kilometer plus 1 per 30 geklommen meters. Een rit die lager eindigt dan hij begon, geeft 1 Ring terug per 30 meter netto afdaling, maar levert altijd minstens de helft van zijn kilometers op. Je totaal daalt nooit, dus je zakt nooit een niveau. Elk niveau tot en met Transcendent heeft 5 sterren.</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Week %1 van %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Op het programma</translation>
    </message>
    <message>
        <source>New ride</source>
        <translation>Nieuwe rit</translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation>Best beoordeeld, nog niet gereden</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Klimmen</translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation>Gesch. tijd</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>On the website</source>
        <translation>Op de website</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rijden</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Lees meer</translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation>Sommige ritten zijn nog niet geüpload. Ze staan opgeslagen op deze computer en worden opnieuw geprobeerd telkens als Velorinox start.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Nu opnieuw proberen</translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation>Je Home-scherm kon niet worden geladen. Je ritten zijn nog steeds maar één klik verwijderd onder Ritten.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Welkom bij Velorinox</translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation>Kies je eerste rit: bijna 1.000 echte routes, ter plekke gefilmd, van alpenpassen tot kustwegen. Je ritten, uitdagingen en voortgang verschijnen hier.</translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation>Ritten bekijken</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Je voortgang</translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation>Je dashboard</translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation>RIJDERSNIVEAU</translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation>RINGEN</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ONTDEKKER</translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation>Nog niet gereden →</translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation>Training van vandaag</translation>
    </message>
    <message>
        <source>Your training</source>
        <translation>Je training</translation>
    </message>
    <message>
        <source>My training</source>
        <translation>Mijn training</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation>Volgende — %1</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Kies een rit</translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation>Niets gepland — open Mijn training om je plan te zien.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Al het nieuws</translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation>Je uitdagingen</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Alle uitdagingen</translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation>✓ Badge verdiend</translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation>Recente ritten</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Alle activiteiten</translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation>Opnieuw rijden</translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation>Best beoordeelde ritten die je nog niet hebt gereden</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 van %n rit</numerusform>
            <numerusform>%1 van %n ritten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Nog %n dag</numerusform>
            <numerusform>Nog %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n rijder online</numerusform>
            <numerusform>%n rijders online</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n nu onderweg</numerusform>
            <numerusform>%n nu onderweg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; van %2 rit voltooid · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; van %2 ritten voltooid · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 van %n sessie gedaan</numerusform>
            <numerusform>%1 van %n sessies gedaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n geplande rit</numerusform>
            <numerusform>Alle %n geplande ritten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Huidige afstand</translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation>Er is op dit moment niemand onderweg op deze rit.</translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation>Laad een ritbestand (FIT of TCX) van een eerdere rit.</translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation>Gebruik een FIT- of TCX-bestand dat op deze rit en dit parcours is opgenomen: een van je Velorinox-ritten, een export uit Strava of een bestand van een andere rijder.</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Rit</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation>TCX-bestand kiezen</translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation>Naam rijder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Log één keer in met je Google-account; daarna logt Velorinox je automatisch in. Nieuw hier? Maak dan eerst je account aan op de website van Velorinox, met inloggen via Google.&lt;/p&gt;&lt;p&gt;De knop hieronder opent het inloggen bij Google, en Velorinox komt vanzelf terug als je klaar bent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Log één keer in met je Google-account; daarna logt Velorinox je automatisch in. Nieuw hier? Maak dan eerst je account aan op de website van Velorinox, met inloggen via Google.&lt;/p&gt;&lt;p&gt;De knop hieronder opent het inloggen bij Google in je webbrowser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inloggen met Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Log in met Apple</translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation>Gebruik je Velorinox al met inloggen via Google? Gebruik dan de Google-knop hierboven — Log in met Apple maakt een apart account aan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign-in address</source>
        <translation>Inlogadres</translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation>Fout bij verifiëren.</translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation>Account onbekend.</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account uitgeschakeld.</translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation>Inloggen niet gelukt.</translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation>Inloggen gebeurt in een browservenster.</translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation>Inloggen met Apple…</translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation>Inloggen gelukt, profielfoto wordt opgehaald.</translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation>Inloggen voltooid, dit venster sluit automatisch.</translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation>Het inloggen is niet voltooid. Je kunt het opnieuw proberen, of dit venster sluiten en later inloggen.</translation>
    </message>
    <message>
        <source>Your web browser could not be opened. To sign in, open this address in a web browser on this computer:</source>
        <translation>Je webbrowser kon niet worden geopend. Open dit adres in een webbrowser op deze computer om in te loggen:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation>Velorinox kan niet starten</translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation>Velorinox kon zijn interface niet laden, dus er kan geen venster worden geopend.

Dit komt meestal door een beschadigde installatie. Velorinox opnieuw installeren lost het normaal gesproken op.

Als het blijft gebeuren, stuur ons dan dit bestand en we zoeken het uit:

%1</translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation>Je Velorinox-map wordt met de cloud gesynchroniseerd</translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation>De ritgegevens en gedownloade video&apos;s van Velorinox staan in een map die &lt;b&gt;%1&lt;/b&gt; met de cloud synchroniseert:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloudsynchronisatie kan deze bestanden alleen online beschikbaar maken of ze vergrendelen. Een gedownloade rit kan dan een &lt;b&gt;zwart scherm&lt;/b&gt; tonen, en in zeldzame gevallen kan een rit verloren gaan tijdens het opslaan.&lt;br&gt;&lt;br&gt;We raden je aan de map van Velorinox te verplaatsen naar een plek die &lt;b&gt;niet&lt;/b&gt; wordt gesynchroniseerd (bijvoorbeeld direct in je thuismap), of hem uit te sluiten van de synchronisatie van %1.</translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation>Een sensor maakt geen verbinding</translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation>Nooit meer herinneren</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Velorinox blijft er elke rit naar zoeken. Gebruik je hem niet meer, dan stopt dat zodra je hem uit je sensorconfiguratie verwijdert.</translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation>Sensor verwijderd</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; is uit je sensorconfiguratie verwijderd.&lt;br&gt;&lt;br&gt;Je kunt hem op elk moment opnieuw koppelen via %2.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Instellingen → Sensoren</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1 gereden op %2.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation>
                                 Voltooide uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation>Uploads voltooid</translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation>Activiteiten waarvan de upload eerder mislukte, zijn nu geüpload</translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation>De rit is opgeslagen in je map Ritten, dus je kunt hem handmatig uploaden als je hem daar nog wilt hebben.</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation>Deze rit heeft geen gegevens opgenomen, dus er valt niets te uploaden.</translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation>Neem voor Velorinox contact op met support en voeg het ritbestand uit je map Ritten toe.</translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation>We hebben het drie keer geprobeerd en konden niet uploaden:

  • %1

%2</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Upload gestopt</translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation>Onderbroken rit hersteld</translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation>Je laatste rit werd onderbroken voordat hij kon worden opgeslagen (bijvoorbeeld doordat de app of de computer werd afgesloten).&lt;br&gt;&lt;br&gt;We hebben de herstelde rit hier opgeslagen:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;Je kunt dit bestand uploaden naar Strava of een andere trainingssite. De map nu openen?</translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation>Kan webritten niet downloaden</translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation>Druk op OK om het opnieuw te proberen of op Annuleren om alleen lokale ritten te gebruiken</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; heeft de afgelopen rit (%n) geen verbinding gemaakt, terwijl je andere sensoren dat wel deden.&lt;br&gt;&lt;br&gt;Meestal betekent dat dat de batterij leeg is, dat hij buiten bereik of uitgeschakeld is, of dat het een sensor is die je niet meer gebruikt.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; heeft de afgelopen %n ritten geen verbinding gemaakt, terwijl je andere sensoren dat wel deden.&lt;br&gt;&lt;br&gt;Meestal betekent dat dat de batterij leeg is, dat hij buiten bereik of uitgeschakeld is, of dat het een sensor is die je niet meer gebruikt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>Je hebt %n onvoltooide videodownload. Wil je verder gaan met downloaden?</numerusform>
            <numerusform>Je hebt %n onvoltooide videodownloads. Wil je verder gaan met downloaden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Sensorconfiguratie niet opgeslagen</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Je sensorconfiguratie kon niet worden opgeslagen in %1.

Ze geldt tot Velorinox wordt afgesloten. Zorg dat dit bestand en de map ervan beschrijfbaar zijn, en open en verlaat daarna de instellingen opnieuw om haar op te slaan.</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation>⚠  Je bent offline. Opgeslagen ritten worden getoond; uploads en livesessiefuncties zijn gepauzeerd tot je verbinding terug is.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Ritten</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Uitdagingen</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation>Kies een rit voor &lt;b&gt;%1&lt;/b&gt; en klik dan op Rit selecteren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar Home</translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation>Terug naar Uitdagingen</translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation>Terug naar Training</translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation>Terug naar Ritten</translation>
    </message>
</context>
<context>
    <name>MeasureDialItem</name>
    <message>
        <source>TGT</source>
        <extracomment>The workout&apos;s cadence target on a dial; display space is tight, about three characters.</extracomment>
        <translation>DOEL</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The average over the whole ride queue; display space is tight.</extracomment>
        <translation>WR GEM</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation>RONDE</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>GEM</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Your sensors — green while data is coming in. Click to open Settings → Sensors.</source>
        <translation>Je sensoren — groen zolang er gegevens binnenkomen. Klik om Instellingen → Sensoren te openen.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation>Ingelogd als %1 — Account</translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation>Niet ingelogd — Account</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Feedback geven</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>LICHT</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>DONKER</translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation>De nieuwe map kan niet worden gemaakt of er kan niet in worden geschreven.</translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation>Het kopiëren van de gedownloade ritten is mislukt, dus er is niets gewijzigd. Controleer de nieuwe map en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation>Niet genoeg vrije ruimte in de nieuwe map (%1 GB nodig, %2 GB vrij).</translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation>BLE-sensordiagnose — slaat niet op in de sensorconfiguratie</translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation>Nieuwe sensorconfiguratie maken</translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation>Sensorconfiguratie bewerken</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test van video-instellingen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation>Velorinox — Eerste installatie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Nieuw parcours maken</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Rit opslaan</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Uitfietsen</translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation>Verder fietsen</translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation>Rit beëindigen?</translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation>Echt verwerpen?</translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation>Wil je deze rit echt verwerpen?</translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation>Tegenstanderbestand voor de rit laden</translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation>Kies een bestand voor %1 - %2</translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation>Activiteitsbestanden (*.fit *.tcx)</translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation>Afstand %1%2, hoogte %3%4, helling %5%</translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation>Activiteit wordt opgeslagen</translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation>Fout bij opslaan van activiteit</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Fout bij uploaden van activiteit</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gevorderd</translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation>Korte, toegankelijke plannen om de gewoonte op te bouwen en te leren hoe elke inspanning voelt.</translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation>Een gevarieerde mix van ritten om algeheel fitter te worden.</translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation>Verhoog je drempelvermogen met sweetspot- en drempeltraining.</translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation>Kracht, lange inspanningen en herhalingen voor de bergen.</translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation>Lange ritten en evenemententempo voor granfondo&apos;s en grote dagen in het zadel.</translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation>Scherpte, punch en een afbouwfase voor de wedstrijddag.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kerntraining</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Buiten gedaan</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gedaan</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation>%1 u / week</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Workout kiezen</translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation>Deze workout duurt langer dan de rit zelf.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Weet je zeker dat je wilt doorgaan?</translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation>Workout te lang</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
</context>
<context>
    <name>QuantityPrinter</name>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>bpm</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>HGT</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>AFST</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>SNEL</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>VERM</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Hartslag</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadans</translation>
    </message>
    <message>
        <source>CAD</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Helling</translation>
    </message>
    <message>
        <source>SLP</source>
        <translation>HEL</translation>
    </message>
</context>
<context>
    <name>QueueBuilder</name>
    <message>
        <source>Ride Queue</source>
        <translation>Ritwachtrij</translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation>Ritten worden na elkaar afgespeeld. Elke rit wordt als aparte activiteit opgeslagen.</translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation>Voeg ritten uit de catalogus toe om je wachtrij samen te stellen.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation>Nog geen ritten in de wachtrij.</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Ritten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschatte rijtijd</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Wachtrij starten</translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation>Voeg minstens 2 ritten toe om een wachtrij te starten.</translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation>Wachtrij voltooid</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n rit voltooid — apart opgeslagen.</numerusform>
            <numerusform>%n ritten voltooid — elk apart opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Ritten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation>Hoogtemeters ↑</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation>Gem. vermogen</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorieën</translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation>Beoordeel je ritten</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n rit apart opgeslagen.</numerusform>
            <numerusform>%n ritten apart opgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n rit kon niet worden opgeslagen.</numerusform>
            <numerusform>%n ritten konden niet worden opgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation>Wachtrij voltooid</translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation>Video-informatie ophalen</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation>Video bufferen voor de start van het eigen parcours…</translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation>Video bufferen</translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation>Begin te fietsen om de rit te starten.&lt;br&gt;Druk op SPACE (spatiebalk) om een ronde te markeren.&lt;br&gt;Druk op ESC om de rit te beëindigen.</translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation>Geen vermogensgegevens van je trainer of vermogensmeter.&lt;br&gt;&lt;br&gt;Je kunt de rit pas door te trappen starten als er een verbonden is.&lt;br&gt;Controleer Instellingen &amp;rarr; Sensoren, of start Velorinox opnieuw.</translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation>Het laden van de video duurt langer dan normaal.&lt;br&gt;Meestal komt dat door een trage of onderbroken internetverbinding.&lt;br&gt;&lt;br&gt;Druk op &lt;b&gt;Esc&lt;/b&gt; om af te sluiten en start de rit opnieuw.</translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation>Ronde %1 — %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 met %2</translation>
    </message>
    <message>
        <source>%1 W (%2 W/kg)</source>
        <translation>%1 W (%2 W/kg)</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation>Gem. %1</translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation>Rit voltooid in %1.&lt;br&gt;Blijf fietsen voor je cooling-down.&lt;br&gt;Druk op ESC of stop met fietsen om de rit te beëindigen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation>&lt;br&gt;Blijft dit probleem bestaan, download de rit dan voordat je gaat rijden.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Blijft dit probleem bestaan, download de rit dan vooraf of schakel&lt;br&gt;4K UHD-video uit in Instellingen &amp;rarr; Video&apos;s.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Blijft dit probleem bestaan, download de rit dan vooraf of schakel&lt;br&gt;1080P-video uit in Instellingen &amp;rarr; Video&apos;s.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Overweeg de optie 4K UHD-video uit te schakelen voor je volgende rit.&lt;br&gt;Dat stel je in bij Instellingen &amp;rarr; Video&apos;s.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Overweeg de optie 1080P-video uit te schakelen voor je volgende rit.&lt;br&gt;Dat stel je in bij Instellingen &amp;rarr; Video&apos;s.</translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation>De downloadbuffer is bijna of helemaal leeg.&lt;br&gt;Blijf fietsen terwijl Velorinox de video probeert te downloaden.</translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation>De afspeelbuffer van de video is bijna of helemaal leeg.&lt;br&gt;De video kan achter gaan lopen op je werkelijke positie.</translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation>Gedownloade video kon niet worden gelezen — er wordt overgeschakeld op streamen. Je rit gaat door.</translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation>Je instellingen staan op %1, maar je gebruikt een gedownloade %2-versie</translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation>Coach geactiveerd op %1 W</translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation>Coach uitgeschakeld</translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation>Vermogen coach gewijzigd naar %1 W</translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation>Overgeschakeld naar ERG-MODUS met doelvermogen %1 W.&lt;br&gt;Gebruik de pijltjestoetsen omhoog en omlaag om het doelvermogen te wijzigen.</translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation>Overgeschakeld naar SIMULATIEMODUS.&lt;br&gt;De hellingen van het parcours worden gebruikt.</translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation>Doelvermogen gewijzigd naar %1 W</translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation>De rit is afgelopen, maar de workout is nog niet klaar. Ga door met de workout.</translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation>Het doelvermogen op het scherm komt niet bij de trainer aan.</translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation>De helling op het scherm komt niet bij de trainer aan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation>&lt;b&gt;Je trainer accepteert geen weerstandswijzigingen.&lt;/b&gt;&lt;br&gt;%1 Zet de trainer uit en weer aan om dit op te lossen;&lt;br&gt;Velorinox opnieuw starten helpt niet.</translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation>De weerstand van de trainer werkt weer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation>&lt;b&gt;%1 reageert niet.&lt;/b&gt;&lt;br&gt;Is het verbonden met een telefoon of horloge, verbreek de verbinding daar dan;&lt;br&gt;Velorinox blijft het op de achtergrond proberen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation>&lt;b&gt;%1 is alleen ingesteld als je vermogensmeter.&lt;/b&gt;&lt;br&gt;Velorinox leest je watts, maar kan de weerstand niet aanpassen, dus de weg wordt niet gevolgd.&lt;br&gt;Stel het in als je smart trainer in Instellingen → Sensoren.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation>Eindklassement</translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation>Live klassement</translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>Load Competitor from file</source>
        <translation>Tegenstander laden uit bestand</translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation>Laad een FIT- of TCX-bestand (bijvoorbeeld van Strava of Garmin Connect) om er op deze rit tegen te racen.</translation>
    </message>
    <message>
        <source>My activities</source>
        <translation>Mijn activiteiten</translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation>Toon alleen je eigen activiteiten. Beschikbaar zodra je dit parcours hebt gereden.</translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation>Kies activiteiten om tegen te racen</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Rijder</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Finishtijd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Verm.</translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation>Watt/kg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n geselecteerd)</numerusform>
            <numerusform>(%n geselecteerd)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Kies maximaal %n activiteit om tegen te racen: je eigen ritten en die van andere rijders.</numerusform>
            <numerusform>Kies maximaal %n activiteiten om tegen te racen: je eigen ritten en die van andere rijders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n van %1 geselecteerd</numerusform>
            <numerusform>%n van %1 geselecteerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation>Terug naar Ritten</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschatte rijtijd</translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation>Meerdere rondes:</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Workout</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach is disabled when riding a workout</source>
        <translation>De coach is uitgeschakeld als je een workout rijdt</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Geen workout gekozen</translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation>Rijd deze route met een gestructureerde workout: met Workout kiezen pak je er een uit de bibliotheek of uit je eigen bestanden.</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Workout kiezen</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Door %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Zwaarste inspanning</translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation>Workout wissen</translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation>Een coach met jouw gewicht en fietsgewicht rijdt met een constant vermogen om je te helpen je tempo te bepalen. Druk tijdens de rit op &lt;b&gt;C&lt;/b&gt; om hem aan of uit te zetten en op &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; om zijn vermogen te wijzigen.</translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation>Coach gebruiken</translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation>Vermogen coach</translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation>W (%1 W/kg)</translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation>Rijtijd coach</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation>Opgenomen tegenstanders</translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation>Live tegenstanders</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Rit starten</translation>
    </message>
</context>
<context>
    <name>RideDialBar</name>
    <message>
        <source>SPD</source>
        <extracomment>Speed on a dial; display space is tight, about three characters.</extracomment>
        <translation>SNEL</translation>
    </message>
    <message>
        <source>TO GO</source>
        <extracomment>The distance still to ride; display space is tight, about three characters.</extracomment>
        <translation>REST</translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation>HEL</translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation>WR HM</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation>HM</translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Current altitude; display space is tight, about three characters.</extracomment>
        <translation>HGT</translation>
    </message>
    <message>
        <source>DST</source>
        <extracomment>Distance travelled on a dial; display space is tight, about three characters.</extracomment>
        <translation>AFST</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The distance of this lap; display space is tight, about three characters.</extracomment>
        <translation>RONDE</translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation>Op de website</translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation>Uit geplande ritten verwijderen</translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation>Aan geplande ritten toevoegen</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation>Rondewaarden worden getoond</translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation>Ritwaarden worden getoond</translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation>Wachtrijtotalen worden getoond als je een wachtrij rijdt</translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation>Wachtrijtotalen</translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation>Segmenttotalen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation>Kaartgrootte: %1</translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation>Doorgaan over %1s…</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation>Enter: doorgaan  ·  Esc: wachtrij beëindigen  ·  S: volgende overslaan</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation>Enter: doorgaan  ·  Esc: wachtrij beëindigen</translation>
    </message>
    <message>
        <source>End queue</source>
        <translation>Wachtrij beëindigen</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Volgende overslaan</translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation>Nu doorgaan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation>Schermafbeelding maken  [S]</translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation>Ronde markeren  [Space]</translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation>Rit stoppen  [Esc]</translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation>Volgende weergave-indeling  [V]</translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation>Overlay aan/uit  [O]</translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation>Kaart aan/uit  [M]</translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation>Kaartgrootte: %1  [Z]</translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation>Klassement aan/uit  [R]</translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation>Profielpaneel wisselen  [P]</translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation>Volledig scherm aan/uit  [F]</translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation>Rondebalk aan/uit  [L]</translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation>Wachtrijtotalen aan/uit  [T]</translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation>Sneltoetsen tonen  [H]</translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation>Vast vermogen verhogen  [.]</translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation>Vast vermogen verlagen  [,]</translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation>ERG-modus aan/uit  [E]</translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation>ERG: vermogen verhogen  [↑]</translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation>ERG: vermogen verlagen  [↓]</translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation>Coach aan/uit  [C]</translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation>Coach: vermogen verhogen  [Q]</translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation>Coach: vermogen verlagen  [A]</translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation>Workout: FTP verhogen  [↑]</translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation>Workout: FTP verlagen  [↓]</translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation>Workout: interval overslaan  [Tab]</translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation>Workout: pauzeren / hervatten  [I]</translation>
    </message>
</context>
<context>
    <name>RideVideo</name>
    <message>
        <source>The ranking is shown when you ride against competitors</source>
        <translation>Het klassement wordt getoond als je tegen tegenstanders rijdt</translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation>Activiteit wordt opgeslagen</translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation>Activiteit wordt opgeslagen</translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation>Activiteit geüpload naar Velorinox</translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation>Activiteit geüpload naar Strava</translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation>Activiteit geüpload naar TrainingPeaks</translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation>Hier niet opgeslagen: de rit wordt bij de volgende start aangeboden om te herstellen</translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation>De rit is opgeslagen</translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation>Niets te uploaden</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation>Deze rit heeft geen gegevens opgenomen, dus er was niets te uploaden.&lt;br&gt;&lt;br&gt;Meestal betekent dit dat er geen trainer of vermogensmeter was verbonden. Controleer %1 voor je volgende rit.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Instellingen → Sensoren</translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation>Je rit kon niet op deze computer worden opgeslagen.&lt;br&gt;&lt;br&gt;Hij wordt aangeboden om te herstellen wanneer Velorinox de volgende keer start.</translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation>Kan de activiteit niet uploaden naar: %1.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation>Je rit is lokaal opgeslagen. Deze uploads worden automatisch opnieuw geprobeerd wanneer Velorinox de volgende keer start. Als een dienst blijft mislukken, koppel hem dan opnieuw via %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Instellingen → Koppelingen</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Fout bij uploaden van activiteit</translation>
    </message>
    <message>
        <source>FIT and TCX files saved</source>
        <translation>FIT- en TCX-bestand opgeslagen</translation>
    </message>
    <message>
        <source>FIT file saved</source>
        <translation>FIT-bestand opgeslagen</translation>
    </message>
    <message>
        <source>Your ride is saved locally.</source>
        <translation>Je rit is lokaal opgeslagen.</translation>
    </message>
    <message>
        <source>FIT file saved; the TCX file could not be saved</source>
        <translation>FIT-bestand opgeslagen, TCX-bestand niet</translation>
    </message>
    <message>
        <source>Not added to the ride history</source>
        <translation>Niet toegevoegd aan de rittengeschiedenis</translation>
    </message>
    <message>
        <source>Your ride could not be added to the ride history on this computer.&lt;br&gt;&lt;br&gt;Its FIT file is in the rides folder, but no upload will be retried for it.</source>
        <translation>Je rit kon op deze computer niet aan de rittengeschiedenis worden toegevoegd.&lt;br&gt;&lt;br&gt;Het FIT-bestand staat in de rittenmap, maar geen enkele upload wordt opnieuw geprobeerd.</translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Schermafbeelding opgeslagen</translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation>Kan schermafbeelding %1 niet opslaan</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation>Applicatieframework</translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation>Videodecodering (via Qt Multimedia)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressie</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische updates</translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation>Pictogrammen rijdersniveau</translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation>USB-toegang voor ANT+-sticks</translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation>ANT+-sensoren</translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation>ANT-licentie (Garmin Canada)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation>© Velorin Labs. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software van derden</translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation>Velorinox is gebouwd met de volgende componenten, elk gebruikt onder een eigen licentie. Volg een link voor de volledige licentietekst.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation>Inloggegevens</translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation>Velorinox-account</translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation>Voeg nog een Velorinox-gebruikersaccount toe op deze pc — handig als meerdere rijders één trainer delen.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Niet ingelogd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation>Ga naar je &lt;a href=&quot;%1&quot;&gt;account&lt;/a&gt; om je persoonlijke gegevens bij te werken.</translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation>Je kunt je &lt;a href=&quot;%1&quot;&gt;account verwijderen&lt;/a&gt; op de website.</translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation>Activiteiten delen</translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation>Met activiteiten delen aan kunnen andere rijders tegen jouw ritten racen en jij tegen die van hen.&lt;p&gt;Je kunt elk van je ritten verbergen of tonen op &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation>Activiteiten delen inschakelen  ⓘ</translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation>Deelt je realtime positie met andere Velorinox-rijders op hetzelfde parcours, zodat je op hun minikaart en in hun lijst met live tegenstanders verschijnt.</translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.</source>
        <translation>Log uit bij je Velorinox-account. Deze computer vergeet dan je rijdersprofiel: je gewichten, je trainerinstellingen en de diensten die je hebt gekoppeld.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation>Licht bos</translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation>Alpien</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Zonsopgang</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Donker leisteen</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Middernachtblauw</translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation>Donker carbon</translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation>Adrenaline</translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation>Baanbreker</translation>
    </message>
    <message>
        <source>[ANT+] %2</source>
        <translation>[ANT+] %2</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralPane</name>
    <message>
        <source>Application</source>
        <translation>Applicatie</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation>Stelt de maateenheden in de hele app in: Metrisch (km, kg, °C) of Imperiaal (mijlen, lbs, °F).</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiaal</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation>Kleurthema van de applicatie.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation>Taal van de interface. Een andere taal wordt actief wanneer Velorinox de volgende keer start.</translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation>Startscherm</translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation>Het scherm waarmee Velorinox opent: Home (je ritten, uitdagingen en nieuws), Ritten (de ritcatalogus), Uitdagingen of Trainingsplannen (je plan, plannen en workouts). Wordt actief bij de volgende start.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Ritten</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Uitdagingen</translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation>Trainingsplannen</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Installatiewizard</translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation>Open de installatiewizard van de eerste start opnieuw, zodat je rijdersprofiel, sensoren en netwerk/videokwaliteit nog eens kunt doorlopen.</translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation>Installatiewizard opnieuw starten…</translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation>Opslaglocatie ritbestanden</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Bestandsformaat</translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation>Welke bestanden er voor elke rit worden opgeslagen. FIT is de moderne standaard voor alle uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Voeg TCX alleen toe als een ander programma dat je gebruikt het nodig heeft.</translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation>Alleen FIT</translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation>FIT en TCX</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Opslagmap</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation>Stuur je logbestanden (van deze sessie en eerdere) naar Velorinox-support.</translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation>Beschrijf het probleem (optioneel) — wat ging er mis, en ongeveer wanneer:</translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation>bijv. Mijn hartslag werd ongeveer 10 minuten na de start van de rit niet meer geregistreerd. Sensoren: een ANT+-hartslagmeter en een smart trainer.</translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation>Logs naar support uploaden…</translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation>Stuurt je logs, en je notitie als je er een hebt geschreven, rechtstreeks naar Velorinox-support. Geen e-mail nodig.</translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation>Logs opslaan in bestand…</translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation>Lukt uploaden niet (netwerk geblokkeerd of offline)? Sla velorinox.log en de andere diagnosegegevens op in één .zip op je bureaublad en mail die naar</translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation>Koppel een partner-app en Velorinox uploadt je ritten er automatisch naartoe.</translation>
    </message>
    <message>
        <source>Strava</source>
        <translation>Strava</translation>
    </message>
    <message>
        <source>TrainingPeaks</source>
        <translation>TrainingPeaks</translation>
    </message>
    <message>
        <source>Intervals.icu</source>
        <translation>Intervals.icu</translation>
    </message>
    <message>
        <source>Paste your Intervals.icu API key below to automatically upload activities to &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Generate a key at your profile page → Developer Settings → API Key.</source>
        <translation>Plak hieronder je API-sleutel van Intervals.icu om activiteiten automatisch te uploaden naar &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Maak een sleutel aan op je profielpagina → Developer Settings → API Key.</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>API-sleutel:</translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation>Plak hier de API-sleutel...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation>Ritbeleving</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation>Rijdersprofiel</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Koppelingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation>Weergave-instellingen</translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation>Plaatsing meetwaarden &amp; profiel</translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation>Of het meetwaardenpaneel en het hoogteprofiel over de video zweven of er vast onder staan. Wordt actief bij je volgende rit.</translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation>Thema meetwaarden &amp; profiel</translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation>Hoe het meetwaardenpaneel en het hoogteprofiel eruitzien: kleuren, lettertypen en randen. Het verandert niet welke meetwaarden worden getoond of waar ze staan. Wordt actief bij je volgende rit.</translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation>Indeling meetwaarden</translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation>Kies welke meetwaarden op het ritdashboard verschijnen. Minder meetwaarden betekent grotere, beter leesbare cijfers. Wordt actief bij je volgende rit.</translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation>Oriëntatie meetwaarden</translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation>Bepaalt of de meetwaardenbalk horizontaal onder aan het scherm of verticaal langs de zijkant wordt getoond.</translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation>Achtergronddekking meetwaarden</translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation>Bepaalt hoe transparant de achtergrond van het meetwaardenpaneel tijdens een rit is — van volledig dekkend tot bijna onzichtbaar.</translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation>Indeling ritscherm onthouden</translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation>Als dit aan staat, wordt de indeling van je ritscherm (posities en afmetingen van panelen) aan het eind van elke rit opgeslagen en aan het begin van de volgende hersteld.</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation>Hoe de hoogte tijdens de rit wordt getoond: als absolute hoogte boven zeeniveau, of als de hoogtemeters die je sinds de start hebt gemaakt.</translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation>Vermogen middelen</translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation>Maakt het vermogensgetal op het scherm rustiger. &apos;Geen middeling&apos; toont ruwe waarden; &apos;3 seconden&apos; en &apos;10 seconden&apos; houden het stabiel bij versnellingen en korte dips.</translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation>Interessante punten tonen</translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation>Toont benoemde punten (toppen, plaatsnaamborden, sprintsegmenten) als markeringen langs het hoogteprofiel tijdens de rit.</translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation>Vermogenswaarden kleuren per zone</translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation>Toon de vermogenswaarde in de kleur van je vermogenszone</translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation>Opties videoweergave</translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation>Videoweergavemodus</translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation>Kies of de video het scherm vult (randen worden zo nodig bijgesneden) of dat de hele video wordt getoond met zwarte balken.</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Scherm vullen</translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation>Hele video tonen</translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation>Kaartopties</translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation>Parcours op kaart tonen</translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation>Tekent het volledige parcours als een rode lijn op de minikaart tijdens de rit, zodat je de weg vooruit ziet en hoe die terugloopt.</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Kaartgrootte</translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation>Hoe groot de routekaart op het ritscherm is. Grotere kaarten tonen meer van de omgeving. Je kunt dit tijdens een rit ook wijzigen via het rechtermuisknopmenu.</translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation>Ritopties</translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation>Warming-up voor de rit</translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation>Voegt aan het begin van elke rit een korte warming-up toe — een paar minuten met lage weerstand voordat het eigenlijke parcours begint.</translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation>Warming-up en cooling-down meenemen
in TCX en uploads naar derden</translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation>Aan: je ritbestanden en uploads bevatten de warming-up en cooling-down. Uit: alleen het parcours zelf.</translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation>Meerdere rondes rijden bij rondritten</translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation>Aan: &apos;Meerdere rondes&apos; staat bij rondritten standaard aan in de ritinstellingen.</translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation>Workoutweergave</translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation>Piepjes afspelen bij intervalwissels</translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation>Als dit aan staat, hoor je piepjes wanneer er een intervalwissel aankomt</translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation>Lijst met komende intervallen tonen</translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation>Als dit aan staat, wordt links boven in het scherm een lijst met komende intervallen getoond</translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation>Gewichtsinstellingen</translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation>Gewicht rijder</translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation>Gewicht racefiets</translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation>Gewicht gravelfiets</translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation>Gewicht mountainbike</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>FTP-instellingen</translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation>Je FTP wordt gebruikt om rijtijden te schatten. Velorinox berekent hem uit je ritten, of je kunt hieronder je eigen &lt;i&gt;Functional Threshold Power&lt;/i&gt; invullen.</translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation> FTP-waarde afgeleid van eerdere ritten op Velorinox</translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation>FTP-waarde overschrijven  ⓘ</translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation>Vervangt de FTP (Functional Threshold Power) uit je Velorinox-profiel door een eigen waarde. Handig als je meest recente testresultaat nog niet is gesynchroniseerd of als je op een bepaald inspanningsniveau wilt trainen.</translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation>Coachinstellingen</translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation>Hellingsafhankelijk coachvermogen</translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation>Bij een waarde groter dan 0 past het gekozen vermogen van je coach zich aan de huidige helling aan. Voorbeeld: staat je coach op 100W en is de factor 2.5, dan wordt het coachvermogen bij een klim van 5% 112.5W (100W + 2.5 × 5%); bij een afdaling van -8% wordt het 80W (100W − 2.5 × 8%).</translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation>Sensorconfiguratie</translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation>-- Geen configuratie ingesteld --</translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation>Nieuwe configuratie maken (ANT+ / BLE)…</translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation>Opent het venster om sensoren te koppelen. Scant bij het openen automatisch naar BLE en laat je zowel ANT+- als Bluetooth-sensoren koppelen in één opgeslagen profiel dat je ritten gebruiken.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Configuratie bewerken</translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation>Configuratie verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation>Verwijder deze sensor uit de configuratie. Je kunt hem op elk moment opnieuw koppelen.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Hartslag</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadans</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Smart trainer</translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation>ANT+-kanaalgroep (geavanceerd — alleen relevant bij installaties op meerdere pc&apos;s)</translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation>Geef elke computer een eigen kanaalgroep om ANT+-storing te voorkomen.</translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation>Alleen relevant als je meerdere Velorinox-installaties op dezelfde fysieke locatie hebt (bijv. twee trainers in dezelfde sportschool) die op verschillende computers draaien. Rijd je vanaf maar één pc, laat dit dan op Standaard staan.</translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation>BLE-scan testen…</translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation>Diagnosehulpmiddel: scant naar BLE-apparaten en toont hun ruwe gegevens. Gebruik hierboven Nieuwe configuratie maken (ANT+ / BLE)… om sensoren te koppelen voor het rijden.</translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation>Instellingen SIM-modus</translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation>Deze instellingen veranderen de weerstand van je trainer in SIM-modus, wanneer hij de beklimmingen en afdalingen van de weg simuleert. Ze hebben geen invloed op je snelheid.</translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation>Maximaal bergop</translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation>Begrenst de maximale helling die naar je smart trainer wordt gestuurd. Verlaag dit als je trainer vastloopt of moeite heeft op steile beklimmingen. Bereik 0–25%; standaard 25% (geen begrenzing).</translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation>Maximaal bergaf</translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation>Begrenst de dalende helling die naar je trainer wordt gestuurd. Bij −25% (standaard) wordt de volledige verlichting in afdalingen doorgegeven; schuif richting 0% om de afname van de weerstand in afdalingen te beperken. Bereik −25–0%.</translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation>Moeilijkheid trainer: onder 100% voelen beklimmingen lichter aan en hebben afdalingen meer weerstand.</translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation>Schaalt alle hellingen op of af. Bij 100% volgt de trainer de werkelijke helling van de weg. Met 50% wordt elke klim half zo steil; 150% geeft 50% meer weerstand. Bereik 0–150%, standaard 100%.</translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation>Instellingen ERG-modus</translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation>Stelt je doelvermogen voor de ERG-modus in. Druk tijdens een rit op E om ERG aan of uit te zetten. Standaard is het doel 80% van je FTP.</translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation>Doelvermogen afgeleid van FTP</translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation>Doelvermogen overschrijven  ⓘ</translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation>Start de ERG-modus met dit vermogen in plaats van 80% van je FTP.</translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation>Tacx Neo Road Feel</translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation>Tacx Road Feel bootst het gevoel van verschillende wegdekken na. Het werkt alleen met Tacx Neo-trainers en -fietsen.</translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation>Tacx Neo Road Feel inschakelen indien beschikbaar  ⓘ</translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation>Activeert trillingsfeedback van het wegdek wanneer een Tacx Neo-trainer is verbonden — de motor simuleert kasseien, gravel en asfalt. Schakel dit uit als de trillingen je afleiden.</translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation>Bike Studio</translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation>Wattbike-airbrake-indicator tonen</translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation>Toont tijdens ritten een indicator voor de stand van de airbrake op het scherm wanneer een Wattbike-trainer is verbonden, zodat je de juiste weerstandsinstelling vindt.</translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation>Hoogtecorrectie</translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation>Woon je op hoogte? IJlere lucht verlaagt het vermogen dat je kunt volhouden. Stel hier een percentage in; dat wordt bij je vermogen opgeteld wanneer je snelheid wordt berekend, zodat je snelheid overeenkomt met wat je op zeeniveau zou rijden. Lees voor de achtergrond &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Correctie:</translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation>4K UHD-video  ⓘ</translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation>1080P HD-video  ⓘ</translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation>720P HD-video  ⓘ</translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation>Beste beeldkwaliteit. Vereist een snelle internetverbinding (≈16 Mbps) en een GPU die 4K kan decoderen.</translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation>Goede kwaliteit voor de meeste breedbandverbindingen (≈8 Mbps). Aanbevolen voor de meeste gebruikers.</translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation>Optie met de laagste bandbreedte (≈4 Mbps). Geschikt voor tragere verbindingen of oudere hardware.</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideo&apos;s</translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation>Instellingen voor webritten automatisch bepalen</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Test uitvoeren…</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Downloadregio</translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation>Serverregio voor videodownloads. Kies de regio die het dichtst bij je ligt voor de hoogste downloadsnelheid.</translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation>Kwaliteitsopties</translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation>Downloadlocatie voor videobestanden</translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation>Downloadlocatie wijzigen</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>Lokale video&apos;s</translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation>Wil je je eigen video&apos;s toevoegen, kopieer dan de videobestanden (.mp4/.avi) en hun besturingsbestanden naar een van de mappen hieronder. Besturingsbestanden kunnen GPX (.gpx), CycleOps Virtual Training (.xml) of Tacx Fortius (.rlv/.pgmf) zijn.</translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation>Videomap toevoegen</translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation>Geselecteerde videomap verwijderen</translation>
    </message>
</context>
<context>
    <name>ShellNotice</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation>Echte wegen, voor je smart trainer.</translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation>© %1 Velorin Motion Labs. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>StaleSensors</name>
    <message>
        <source>Power meter</source>
        <translation>Vermogensmeter</translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation>Smart trainer</translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation>Hartslagmeter</translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation>Snelheids- en cadanssensor</translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation>Cadanssensor</translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation>Snelheidssensor</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Checking Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden controleren</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Algemene voorwaarden</translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation>Niet akkoord</translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation>Heroverwegen</translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation>Echt niet akkoord?</translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation>Als je niet akkoord gaat met deze algemene voorwaarden, kun je Velorinox niet gebruiken</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Inloggen…</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Account uitgeschakeld</translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation>Het account met e-mailadres %1 is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Inloggen niet gelukt</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Het account met e-mailadres %1 kan niet inloggen.&lt;br&gt;Ga naar %2 voor meer informatie</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Account onbekend</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Het account met e-mailadres %1 is onbekend.&lt;br&gt;Maak een account aan op %2</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Fout bij verifiëren</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Er is een fout opgetreden bij het verifiëren.&lt;br&gt;Controleer je internetverbinding.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Er is een fout opgetreden bij het verifiëren.&lt;br&gt;Controleer je internetverbinding.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation>Als je niet inlogt, kun je Velorinox niet gebruiken&lt;br&gt;Opnieuw proberen?</translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation>Je account wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation>Het account met e-mailadres %1 is onbekend.&lt;br&gt;Maak een account aan op %2.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation>Kan niet inloggen</translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation>Inloggen is niet gelukt.&lt;br&gt;Ga naar %1 voor meer informatie</translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation>Kan niet inloggen. Controleer je internetverbinding. Druk op OK om het opnieuw te controleren, of op Annuleren om dit te negeren en offline verder te gaan.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation>Ritcatalogus laden…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation>Kan de lijst met ritten niet downloaden. Druk op OK om het opnieuw te proberen, of op Annuleren om dit te negeren en offline verder te gaan.</translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation>Epische rit</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Enorme rit</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grote rit</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Stevige rit</translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Korte rit</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brons</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Koninklijk</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Onsterfelijk</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transcendent</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Eeuwig</translation>
    </message>
    <message>
        <source>Rider level: %1</source>
        <translation>Rijdersniveau: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Ringen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation>%1 tot de volgende ster</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Ring</numerusform>
            <numerusform>+%1 Ringen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation>Ik ga akkoord met deze algemene voorwaarden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Loading screenshot</source>
        <translation>Schermafbeelding laden</translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation>Kan geen schermafbeelding maken</translation>
    </message>
</context>
<context>
    <name>TimeDialItem</name>
    <message>
        <source>Q</source>
        <extracomment>The time above is the whole ride queue&apos;s; about three characters fit.</extracomment>
        <translation>WR</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>In a workout ride: the workout&apos;s time left; about four characters fit.</extracomment>
        <translation>REST</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation>RONDE</translation>
    </message>
</context>
<context>
    <name>TrainingDayPicker</name>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
</context>
<context>
    <name>TrainingPage</name>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 % ridden</source>
        <translation>%1 % gereden</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Workout</translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Overslaan ongedaan maken</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Buiten gedaan</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Kies een rit</translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation>Je plan · week %1</translation>
    </message>
    <message>
        <source>View plan</source>
        <translation>Plan bekijken</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation>Workouts worden geschaald naar je FTP: %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mijn plan</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plannen</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Workouts</translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation>Training kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation>Je hebt %1 voltooid!</translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation>Kies je volgende plan</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Vandaag · %1</translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation>Volgende · %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation>Zwaarste inspanning · %1% FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Week %1 van %2</translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation>Planinstellingen</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Over dit plan</translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation>Stoppen met plan</translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation>Stoppen met dit plan?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Volgende: %1 · %2</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Alle plannen</translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation>Trainingsplannen komen eraan.</translation>
    </message>
    <message>
        <source>Training days</source>
        <translation>Trainingsdagen</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Als je een sessie mist</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation>Het plan houdt zijn data aan en eindigt op tijd.</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Elke sessie behouden</translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation>Gemiste sessies schuiven door naar je volgende trainingsdagen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 van %n sessie gedaan</numerusform>
            <numerusform>%1 van %n sessies gedaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n gemist</numerusform>
            <numerusform>%n gemist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 van %n sessie gedaan. Goed gedaan – klaar voor de volgende?</numerusform>
            <numerusform>%1 van %n sessies gedaan. Goed gedaan – klaar voor de volgende?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 rit / week</numerusform>
            <numerusform>%1 ritten / week</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Kies er minstens %n. Nieuwe dagen verplaatsen je komende sessies, vanaf vandaag.</numerusform>
            <numerusform>Kies er minstens %n. Nieuwe dagen verplaatsen je komende sessies, vanaf vandaag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 van %n gedaan</numerusform>
            <numerusform>%1 van %n gedaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n rit</numerusform>
            <numerusform>%n ritten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to scale workouts to your FTP.</source>
        <translation>Log in om de workouts op je FTP af te stemmen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation>Je volgt dit plan.</translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation>Je volgt %1. Eén plan tegelijk houdt de belasting goed – rond het af of stop ermee in Mijn plan om dit plan te starten.</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mijn plan</translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation>Dit plan starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Als je een sessie mist</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation>Eindigt op tijd</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Elke sessie behouden</translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation>Schuift door naar je volgende trainingsdag</translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation>Plan starten</translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation>Trainingsplannen</translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation>Dit plan kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation>Ritten / week</translation>
    </message>
    <message>
        <source>h</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Per week</source>
        <translation>Per week</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Workouts</translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation>Weekbelasting (TSS)</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>W%1</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Week voor week</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Trainingsdagen · kies er minstens %n</numerusform>
            <numerusform>Trainingsdagen · kies er minstens %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation>Kies een rit</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation>Klik op een kolomkop: sorteren · dubbelklik op een workout: rit kiezen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>Search workouts</source>
        <translation>Workouts zoeken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation>Tijd, TSS, intensiteit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation>Intensiteit (IF)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation>Voeg je eigen .zwo-, .erg- of .mrc-bestanden toe aan %1, dan verschijnen ze hier.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>IF</source>
        <translation>IF</translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation>Workouts laden…</translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation>Geen workouts gevonden.</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 van %3</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Per pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Door %1</translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>IF %1</source>
        <translation>IF %1</translation>
    </message>
    <message>
        <source>Select a workout to see its details.</source>
        <translation>Selecteer een workout om de details te zien.</translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation>Alle workouts</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Zwaarste inspanning</translation>
    </message>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n workout</numerusform>
            <numerusform>%n workouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 workout</numerusform>
            <numerusform>%1 workouts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnopenedLinkNotice</name>
    <message>
        <source>Your web browser could not be opened. Open this address in a web browser on this computer:</source>
        <translation>Je webbrowser kon niet worden geopend. Open dit adres in een webbrowser op deze computer:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. You can find it here:</source>
        <translation>De map kon niet in een bestandsbeheerder worden geopend. Je vindt hem hier:</translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschatte rijtijd</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Nieuw parcours maken</translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation>Parcours verwijderen</translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation>Over deze rit</translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation>Voorbeeld tonen in browser</translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation>Downloaden om zonder streamen te rijden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Terug naar lijst</translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation>Rit selecteren</translation>
    </message>
    <message>
        <source>No ride selected</source>
        <translation>Geen rit geselecteerd</translation>
    </message>
    <message>
        <source>Choose a ride in the list to see its picture, figures and courses here.</source>
        <translation>Kies een rit in de lijst om hier de foto, de cijfers en de parcoursen te zien.</translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation>Kies een workout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation>Workout kiezen</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation>Klik op een kolomkop: sorteren · dubbelklik op een workout: kiezen</translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation>Workout gepauzeerd, begin te fietsen om verder te gaan.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation>VOLG. INT</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation>INT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation>%1 VAN %2</translation>
    </message>
</context>
<context>
    <name>WorkoutStrip</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1–%2 W</source>
        <translation>%1–%2 W</translation>
    </message>
    <message>
        <source>%1% FTP</source>
        <translation>%1% FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Free ride  ·  %1 left</source>
        <translation>Vrij rijden  ·  nog %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation>Volgende: %1 vrij rijden</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Volgende: %1 op %2</translation>
    </message>
</context>
<context>
    <name>WorkoutTargetsDialItem</name>
    <message>
        <source>FTP</source>
        <extracomment>The target as a share of the rider&apos;s FTP (FTP, the percentage, %); about three characters fit.</extracomment>
        <translation>FTP</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Use staging server</source>
        <translation>Stagingserver gebruiken</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>In venster starten</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Bewust laten crashen (test de crashhandler)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Al gestart</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>Er draait al een ander exemplaar van Velorinox!</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation>Geen toestemming voor Bluetooth. Open Systeeminstellingen &gt; Privacy en beveiliging &gt; Bluetooth, zet Velorinox aan en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation>bewerking niet ondersteund</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>ongeldige parameter</translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation>bewerking mislukt</translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation>besturing niet toegestaan</translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation>onbekend resultaat %1</translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation>Kan de Fitness Machine Service niet openen.</translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation>Apparaat biedt geen Fitness Machine Service (0x1826).</translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation>Kenmerk Indoor Bike Data (0x2AD2) ontbreekt.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation>Je hartslagband</translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation>Je vermogensmeter</translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation>Je snelheids-/cadanssensor</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation>Kan de service niet openen.</translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation>Apparaat biedt service %1 niet.</translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation>Meetkenmerk %1 ontbreekt.</translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation>CCCD-descriptor ontbreekt.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation>Kan de Tacx FE-C-service niet openen.</translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation>Apparaat biedt de Tacx FE-C-service (6e40fec1) niet.</translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation>Geen beschrijfbaar Tacx FE-C-besturingskenmerk (fec2/fec3).</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation>Inloggen als andere gebruiker</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation>Virtueel vermogen is niet nodig, want er is een vermogenssensor gekoppeld.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation>  (Tacx Road Feel)</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Niet gebruiken</translation>
    </message>
    <message>
        <source>This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. Plug one in and open this dialog again, or ride with Fixed Power.</source>
        <translation>Deze computer heeft geen ANT+ USB-stick en geen Bluetooth-adapter, dus er kan geen sensor worden gevonden. Sluit er een aan en open dit venster opnieuw, of rijd met vast vermogen.</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Gevonden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Gevonden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>This name belongs to a configuration this account can&apos;t use. Choose another name.</source>
        <translation>Deze naam hoort bij een configuratie die dit account niet kan gebruiken. Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation>Inactief.</translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation>Fitnesssensoren</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Hartslag</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation>Snelheid &amp; cadans</translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation>Smart trainer (FTMS)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(naamloos)</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Scanfout: %1</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Verbinding verbroken.</translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation>Sensorfout: %1</translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation>Verbonden — wachten op hartslagmeldingen…</translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation>Verbonden — wachten op vermogensmeldingen…</translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation>Verbonden — wachten op CSC-meldingen…</translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation>Verbonden — geabonneerd op FTMS-kenmerken.</translation>
    </message>
    <message>
        <source>Connected — subscribing to FTMS characteristics…</source>
        <translation>Verbonden — bezig met abonneren op FTMS-kenmerken…</translation>
    </message>
    <message>
        <source>Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.</source>
        <translation>Verbonden — maar de trainer weigerde het abonnement op zijn FTMS-kenmerken, dus zijn waarden komen mogelijk niet aan.</translation>
    </message>
    <message>
        <source>Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.</source>
        <translation>Verbonden — deze trainer heeft geen FTMS-besturingspunt en neemt dus geen doelvermogen, helling of stop aan.</translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation>Trainerbesturing toegestaan — ERG-/SIM-opdrachten worden nu uitgevoerd.</translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation>Trainerbesturing geweigerd: %1</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation>“%1” is al verbonden via je actieve sensorconfiguratie, en Bluetooth LE staat maar één verbinding per apparaat toe. Wil je het hier testen, kies dan in Instellingen → Sensoren een configuratie zonder dit apparaat en open dit venster daarna opnieuw.</translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation>Kan het sensortype van het gekozen apparaat niet bepalen. Kies in plaats daarvan een specifiek type.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation>Druk eerst op “Besturing aanvragen” — de trainer moet de besturing toestaan voordat het ERG-doelvermogen effect heeft.</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation>Druk eerst op “Besturing aanvragen” — de trainer moet de besturing toestaan voordat de SIM-helling effect heeft.</translation>
    </message>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Scan klaar — %n apparaat gevonden.</numerusform>
            <numerusform>Scan klaar — %n apparaten gevonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation>Publicatiedatum, nieuwste eerst</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Ritnaam</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Rijtijd</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Populariteit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>All rides</source>
        <translation>Alle ritten</translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation>Mijn favoriete ritten</translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation>Mijn geplande ritten</translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation>Ritten die ik nog niet heb voltooid</translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation>Ritten die ik heb voltooid</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::DownloadTestDialogBackend</name>
    <message>
        <source>4K UHD</source>
        <translation>4K UHD</translation>
    </message>
    <message>
        <source>1080 HD</source>
        <translation>1080 HD</translation>
    </message>
    <message>
        <source>720 HD</source>
        <translation>720 HD</translation>
    </message>
    <message>
        <source>Unable to reach the Velorinox server. Check your connection and try again.</source>
        <translation>Kan de Velorinox-server niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 @ %2 kb/s&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 @ %2 kb/s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be measured&lt;/b&gt; — check your internet connection and run the test again.</source>
        <translation>&lt;b&gt;Kon niet worden gemeten&lt;/b&gt; — controleer je internetverbinding en voer de test opnieuw uit.</translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation>Testbestand downloaden</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 frames per seconde</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation>Uit (geen kaart)</translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation>Outdoorkaart</translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Nog geen sensorconfiguraties. Klik hierboven op &lt;b&gt;Sensoren configureren&lt;/b&gt;, of sla deze stap over (je kunt sensoren altijd later instellen via Instellingen → Sensoren).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Opgeslagen configuraties:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;Na de wizard kun je ze bewerken of er meer toevoegen via Instellingen → Sensoren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>720 HD</source>
        <translation>720 HD</translation>
    </message>
    <message>
        <source>4K UHD</source>
        <translation>4K UHD</translation>
    </message>
    <message>
        <source>1080 HD</source>
        <translation>1080 HD</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Current settings:&lt;/b&gt;&lt;br/&gt;Download region: %1&lt;br/&gt;Video quality: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Click &lt;b&gt;Run Test&lt;/b&gt; above to auto-detect optimal settings, or skip to keep these values.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Huidige instellingen:&lt;/b&gt;&lt;br/&gt;Downloadregio: %1&lt;br/&gt;Videokwaliteit: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Klik hierboven op &lt;b&gt;Test uitvoeren&lt;/b&gt; om de optimale instellingen automatisch te bepalen, of sla deze stap over om deze waarden te houden.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation>Logs uploaden…</translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation>Logs uploaden… %1%</translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation>Logs geüpload — je probleembeschrijving is meegestuurd.
</translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation>Logs opslaan in bestand…</translation>
    </message>
    <message>
        <source>Your problem description could not be sent with them.</source>
        <translation>Je probleembeschrijving kon niet worden meegestuurd.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbinding testen...</translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation>Verbonden met Strava: je activiteiten worden automatisch geüpload naar %1.</translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation>Maak verbinding met Strava om je activiteiten automatisch te uploaden naar %1.</translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation>Verbonden met TrainingPeaks: je activiteiten worden automatisch geüpload naar %1.</translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation>Maak verbinding met TrainingPeaks om je activiteiten automatisch te uploaden naar %1.</translation>
    </message>
    <message>
        <source>Sign in first: your API key is saved with your Velorinox account. Nothing was saved.</source>
        <translation>Log eerst in: je API-sleutel wordt bij je Velorinox-account opgeslagen. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The API key could not be stored on this computer, so nothing was saved. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then save again.</source>
        <translation>De API-sleutel kon niet op deze computer worden opgeslagen, dus er is niets opgeslagen. Controleer of de sleutelbos ontgrendeld is en of de instellingenmap van Velorinox beschrijfbaar is, en sla daarna opnieuw op.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation>

Let op: het bestand bevat geen afstandsgegevens.</translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation>Geen bestand voor deze rit en dit parcours</translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation>Dit bestand is niet op deze rit en dit parcours opgenomen. Velorinox kan het niet gebruiken.%1</translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation>Dubbele activiteit</translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation>Dit bestand bevat een activiteit die al in je database staat.</translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation>Onbekende rijder</translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation>Activiteit niet toegevoegd</translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation>Velorinox kon deze activiteit niet opslaan. Misschien hoort de naam van de rijder al bij een rijder op deze computer, zoals je eigen account: wijzig de naam en druk nogmaals op OK.</translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation>Activiteit toegevoegd</translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation>De activiteit is toegevoegd en kan als tegenstander worden gebruikt</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation>Geen ANT USB-stick gevonden</translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation>Velorinox kon geen ANT USB-stick vinden. Velorinox heeft een ANT USB-stick nodig om te werken.</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Account uitgeschakeld</translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation>Het account met e-mailadres %1 is uitgeschakeld.&lt;br&gt;Ga naar %2 voor meer informatie</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Inloggen niet gelukt</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Het account met e-mailadres %1 kan niet inloggen.&lt;br&gt;Ga naar %2 voor meer informatie</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Account onbekend</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Het account met e-mailadres %1 is onbekend.&lt;br&gt;Maak een account aan op %2</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Er is een fout opgetreden bij het verifiëren.&lt;br&gt;Controleer je internetverbinding.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Er is een fout opgetreden bij het verifiëren.&lt;br&gt;Controleer je internetverbinding.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Fout bij verifiëren</translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation>Sensorconfiguratie verwijderen?</translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation>Sensorconfiguratie %1 wordt verwijderd.
Weet je het zeker?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation>Verbinding met Strava verbreken</translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation>Verbinding met Strava verbreken?&lt;br&gt;Je ritten worden dan niet meer naar Strava geüpload.</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation>Verbinding met TrainingPeaks verbreken</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation>Verbinding met TrainingPeaks verbreken?&lt;br&gt;Je ritten worden dan niet meer naar TrainingPeaks geüpload.</translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation>Verbinding met Intervals.icu verbreken</translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation>Je opgeslagen API-sleutel van Intervals.icu wissen?&lt;br&gt;Ritten worden dan niet meer naar Intervals.icu geüpload.</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation>De nieuwe taal wordt actief wanneer Velorinox de volgende keer start.</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Logs uploaden</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation>Kan niet van gebruikersaccount wisselen.</translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation>Kan map niet toevoegen</translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation>Deze map is al ingesteld als videomap</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Opnieuw starten vereist</translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation>De gewijzigde ANT-kanaalgroep wordt pas actief nadat je de applicatie opnieuw hebt gestart.</translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation>Kan geen verbinding maken met Strava</translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation>Verbonden met Strava</translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation>Velorinox is nu verbonden met Strava.&lt;br&gt;Ritten worden na het opslaan naar Strava geüpload.</translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation>Kan geen verbinding maken met TrainingPeaks</translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation>Verbonden met TrainingPeaks</translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation>Velorinox is nu verbonden met TrainingPeaks.&lt;br&gt;Ritten worden na het opslaan naar TrainingPeaks geüpload.</translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation>RLV-map openen</translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation>Downloadlocatie selecteren</translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation>Map voor ritbestanden kiezen</translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation>Kan niet schrijven in map</translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation>Kan niet schrijven in map %1. Kies een andere map of pas de rechten aan.</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Logs opslaan</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.

They apply until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save them.</source>
        <translation>Je instellingen konden niet worden opgeslagen in %1.

Ze gelden tot Velorinox wordt afgesloten. Zorg dat dit bestand en de map ervan beschrijfbaar zijn, en open en verlaat daarna de instellingen opnieuw om ze op te slaan.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Je sensorconfiguratie kon niet worden opgeslagen in %1.

Ze geldt tot Velorinox wordt afgesloten. Zorg dat dit bestand en de map ervan beschrijfbaar zijn, en open en verlaat daarna de instellingen opnieuw om haar op te slaan.</translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Sensorconfiguratie niet opgeslagen</translation>
    </message>
    <message>
        <source>Sign out from %1?

This computer then forgets your rider profile: your weights, your trainer settings and the services you connected. You can sign back in at any time.</source>
        <translation>Uitloggen als %1?

Deze computer vergeet dan je rijdersprofiel: je gewichten, je trainerinstellingen en de diensten die je hebt gekoppeld. Je kunt op elk moment weer inloggen.</translation>
    </message>
    <message>
        <source>Velorinox could not remove the connection from this computer, so nothing was disconnected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then disconnect again.</source>
        <translation>Velorinox kon de koppeling niet van deze computer verwijderen, dus er is niets verbroken. Controleer of de sleutelbos ontgrendeld is en of de instellingenmap van Velorinox beschrijfbaar is, en verbreek de verbinding daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::QueueBuilderBackend</name>
    <message>
        <source>This ride cannot be queued: its video or its distance data is missing.</source>
        <translation>Deze rit kan niet in de wachtrij: de video of de afstandsgegevens ontbreken.</translation>
    </message>
    <message>
        <source>%1 cannot be queued: its video or its distance data is missing.</source>
        <translation>%1 kan niet in de wachtrij: de video of de afstandsgegevens ontbreken.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation>Selecteer om meerdere rondes van het parcours te rijden</translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation>Rit is geen rondrit</translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation>Workout in ERG-modus kiezen</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Geen workout gekozen</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Gemaakt door %1</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Download bezig</translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation>%1 wordt nog gedownload. Wacht tot de download klaar is, of ga terug en pauzeer of verwijder de download.</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Rit starten</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation>Over de video</translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation>Onder de video</translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation>Volledig — alle meetwaarden</translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation>Basis — tijd, hartslag, vermogen, snelheid</translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation>Training — tijd, hartslag, cadans, vermogen, L/R-balans</translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation>Route — tijd, vermogen, snelheid, afstand, helling</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linkerkant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onderkant</translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation>20% - Zeer licht</translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation>40% - Licht</translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation>60% - Gemiddeld</translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation>80% - Sterk</translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation>100% - Dekkend</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Hoogtemeters</translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation>Huidige hoogte</translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation>Geen middeling</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 seconden</translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RiderProfilePaneBackend</name>
    <message>
        <source>no adjustment</source>
        <translation>geen aanpassing</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation>Hellingsfactor: %1 keer</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation>Hellingsfactor: %1 keer</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Alternative 1</source>
        <translation>Alternatief 1</translation>
    </message>
    <message>
        <source>Alternative 2</source>
        <translation>Alternatief 2</translation>
    </message>
    <message>
        <source>No power measurement. Power fixed to %1 watts.
Road Speed is calculated using this power.</source>
        <translation>Geen vermogensmeting. Vermogen vast op %1 watt.
De wegsnelheid wordt met dit vermogen berekend.</translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation>Vermogen gemeten met vermogensmeter of smart trainer.
De wegsnelheid wordt met dit vermogen berekend.</translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation>Het vermogen wordt geschat op basis van je snelheidssensor en de vermogenscurve van de trainer.
De wegsnelheid wordt met dit vermogen berekend.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 — %2 — heeft de afgelopen rit (%n) geen verbinding gemaakt, terwijl je andere sensoren dat wel deden. Velorinox blijft er elke rit naar zoeken.</numerusform>
            <numerusform>%1 — %2 — heeft de afgelopen %n ritten geen verbinding gemaakt, terwijl je andere sensoren dat wel deden. Velorinox blijft er elke rit naar zoeken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation>Upload opnieuw proberen</translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation>Sommige activiteiten konden nog steeds niet worden geüpload. Je ritten zijn lokaal opgeslagen en worden automatisch opnieuw geprobeerd wanneer Velorinox de volgende keer start. Blijft een dienst onbereikbaar, controleer dan of hij nog verbonden is in %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Instellingen → Koppelingen</translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation>Alle wachtende activiteiten zijn succesvol geüpload.</translation>
    </message>
    <message>
        <source>No ride is waiting for an upload any more.</source>
        <translation>Er wacht geen rit meer op een upload.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation>De kaarttegelservice heeft de kaart geweigerd (%1)</translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation>Er kon geen kaarttegel worden geladen (%1)</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TrainingBackend</name>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Vandaag, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Morgen, %1</translation>
    </message>
    <message>
        <source>this workout</source>
        <translation>deze workout</translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation>Buiten gedaan?</translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; markeren als gedaan?</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Markeren als gedaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation>Gebruik dit alleen als je de workout buiten Velorinox hebt gereden. Hij telt dan als voltooid en dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation>Kan Velorinox niet bereiken – probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation>Je volgt al een plan – zie Mijn plan.</translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation>Dat is niet gelukt – controleer je keuzes en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation>Die sessie kan niet meer worden gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 rit · %2 · TSS %3</numerusform>
            <numerusform>%1 ritten · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Kies minstens %n trainingsdag – de drukste week heeft %n rit.</numerusform>
            <numerusform>Kies minstens %n trainingsdagen – de drukste week heeft %n ritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Kies minstens %n trainingsdag – een komende week heeft %n rit.</numerusform>
            <numerusform>Kies minstens %n trainingsdagen – een komende week heeft %n ritten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation>Eigen parcours verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation>Weet je zeker dat je het eigen parcours &lt;i&gt;%1&lt;/i&gt; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation>Gedownload, met je gedeeld</translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation>Gedeeld, niet voltooid</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation>Er wordt al een ander videobestand gedownload</translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation>Download het videobestand, dan hoef je tijdens het rijden niet te streamen</translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation>Dit videobestand wordt met je gedeeld. De eigenaar moet het verwijderen</translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation>Verwijder de gedownloade video om ruimte vrij te maken op je computer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation>Download bezig</translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation>Er wordt al gedownload: &lt;b&gt;%1&lt;/b&gt;. Wacht tot een download klaar is, of pauzeer of verwijder er eerst een.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation>Kan je downloads niet controleren</translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation>Velorinox kon je downloadlijst niet van de server laden, dus de download is niet gestart. Er wordt nu opnieuw geprobeerd: wacht even en klik dan nogmaals op Downloaden. Blijft dit gebeuren, controleer dan je verbinding of start Velorinox opnieuw.</translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation>Maximumaantal downloads bereikt</translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation>Gedownloade video verwijderen</translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation>De gedownloade video verwijderen? Je kunt deze rit nog steeds streamen of opnieuw downloaden.</translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation>Videobestand te groot</translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation>Er is niet genoeg ruimte om %1 te downloaden.&lt;br&gt;Er is %2 MB nodig, maar er is maar %3 MB vrij.</translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation>Download gestopt</translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation>Het downloaden van %1 is gestopt.&lt;br&gt;%2&lt;br&gt;Je kunt de download opnieuw starten vanaf de pagina van de rit.</translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation>Kan download niet verwijderen</translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation>Kan de download niet verwijderen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation>%1%, nog %2</translation>
    </message>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Je account kan maximaal %n gedownloade rit bewaren. Verwijder er een van deze om een andere te downloaden:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Je account kan maximaal %n gedownloade ritten bewaren. Verwijder er een van deze om een andere te downloaden:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation>Vooraf downloaden is uitgeschakeld voor je gebruikersaccount</translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation>Er wordt nog een rit gedownload. Wacht tot die klaar is (of annuleer hem) en wijzig dan de locatie.</translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation>Je gedownloade ritten worden naar de nieuwe locatie verplaatst…</translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation>De downloadlocatie kan nu niet worden gewijzigd (er is een rit of download actief). Probeer het later opnieuw.</translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Downloadlocatie gewijzigd. %n gedownloade rit verplaatst.</numerusform>
            <numerusform>Downloadlocatie gewijzigd. %n gedownloade ritten verplaatst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation>Downloadlocatie gewijzigd.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation>Gemaakt door %1</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutTargetsDialItemBackend</name>
    <message>
        <source>FREE RIDE</source>
        <translation>FREE RIDE</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>FREE</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::LiveCompetitorsTableModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Huidige afstand</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n van je ritten sluit naadloos aan, dus je rijdt ze als één doorlopende route.</numerusform>
            <numerusform>%n van je ritten sluiten naadloos op elkaar aan, dus je rijdt ze als één doorlopende route.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n van je ritten sluit naadloos aan in meerdere groepen, dus je rijdt elke groep als één doorlopende route.</numerusform>
            <numerusform>%n van je ritten sluiten naadloos op elkaar aan in meerdere groepen, dus je rijdt elke groep als één doorlopende route.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation>Elke groep als ÉÉN activiteit opslaan in Strava, TrainingPeaks en intervals.icu?</translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation>Hoe dan ook wordt elke rit afzonderlijk in Velorinox opgeslagen, dus je resultaten en plaatsen in het klassement blijven ongewijzigd.</translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation>Ritten die op elkaar aansluiten</translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation>Segment %1 van %2</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation>Je rit wordt opgeslagen...</translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation>Afsluiten tijdens vooraf downloaden</translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation>Je bent video(&apos;s) aan het downloaden voor:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Wil je echt afsluiten?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::network::ThirdPartyUploadClient</name>
    <message>
        <source>Sign in to Velorinox first: the connection is kept with your account. Nothing was connected.</source>
        <translation>Log eerst in bij Velorinox: de koppeling wordt bij je account bewaard. Er is niets gekoppeld.</translation>
    </message>
    <message>
        <source>Velorinox could not store the connection on this computer, so nothing was connected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then connect again.</source>
        <translation>Velorinox kon de koppeling niet op deze computer opslaan, dus er is niets gekoppeld. Controleer of de sleutelbos ontgrendeld is en of de instellingenmap van Velorinox beschrijfbaar is, en koppel daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation>Nog %1%2, nog %3%4 te klimmen, volgende %5 %6%</translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation>Nog %1%2, nog %3%4 te klimmen, gemiddelde helling %6%</translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation>Snelste ronde</translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation>Niet ingelogd</translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation>Velorin is in offlinemodus. Start opnieuw en log in.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Instellingen → Sensoren</translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation>Geen sensoren ingesteld</translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation>Open %1 en klik op &lt;b&gt;Nieuwe configuratie maken (ANT+ / BLE)…&lt;/b&gt; om je trainer en sensoren in te stellen.</translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation>Je trainer (ANT+ %1)</translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation>Segment voltooid</translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation>Segment %1 van %2 voltooid</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>Volgende: %1</translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation>Sla dit segment op en rijd het volgende, sla het op en stop de wachtrij, of verwerp dit segment.</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Opslaan en doorgaan</translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation>Opslaan en wachtrij beëindigen</translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation>Verwerpen en wachtrij beëindigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation>Dit is het laatste segment in de wachtrij.</translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation>Opslaan en afronden</translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation>Verwerpen en afronden</translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation>Wachtrij stoppen?</translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation>Je bent nog bezig met dit segment.</translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation>%1 W gem.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Uitgelogd</translation>
    </message>
    <message>
        <source>You signed out of Velorinox. Click &lt;b&gt;Sign In&lt;/b&gt; in %1 to start this ride.</source>
        <extracomment>%1 is a link to the Account pane of the settings, &quot;Settings → Account&quot;; &quot;Sign In&quot; is its button.</extracomment>
        <translation>Je bent uitgelogd bij Velorinox. Klik in %1 op &lt;b&gt;Inloggen&lt;/b&gt; om deze rit te starten.</translation>
    </message>
    <message>
        <source>Settings → Account</source>
        <translation>Instellingen → Account</translation>
    </message>
</context>
<context>
    <name>velorin::ride::WorkoutIntervalListModel</name>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 - %2 W</source>
        <translation>%1 - %2 W</translation>
    </message>
    <message>
        <source>Free ride</source>
        <translation>Vrij rijden</translation>
    </message>
    <message>
        <source> %1 RPM</source>
        <translation> %1 RPM</translation>
    </message>
</context>
<context>
    <name>velorin::util::FeedAutoUpdater</name>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Velorinox %1 is beschikbaar. Je gebruikt versie %2.&lt;/p&gt;&lt;p&gt;Je kunt de nieuwe versie downloaden via de &lt;a href=&quot;%3&quot;&gt;website van Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation>Velorinox is up-to-date: je gebruikt de nieuwste versie, %1.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controle op updates mislukt</translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation>Velorinox kon niet nagaan of er een nieuwe versie beschikbaar is. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No releases of Velorinox for this system are listed yet. You are running version %1.&lt;/p&gt;&lt;p&gt;New versions are announced on the &lt;a href=&quot;%2&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Er zijn nog geen versies van Velorinox voor dit systeem. Je gebruikt versie %1.&lt;/p&gt;&lt;p&gt;Nieuwe versies worden aangekondigd op de &lt;a href=&quot;%2&quot;&gt;Velorinox-website&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation>Logmap niet gevonden op %1</translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation>Geen logbestanden gevonden in %1</translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation>Logs succesvol geüpload. Support neemt contact op.</translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation>Log-upload mislukt: %1</translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation>Een kopie van je logs is opgeslagen in:
%1

Mail dat bestand naar </translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation>Kan de logbundel niet opslaan. Controleer of je Velo-Rin-map bestaat en of je bureaublad beschrijfbaar is.</translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation>Logs opgeslagen in:
%1

Mail dat bestand naar </translation>
    </message>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Log-upload deels mislukt (%n van %1 gelukt): %2</numerusform>
            <numerusform>Log-upload deels mislukt (%n van %1 gelukt): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation>Kan het testbestand niet downloaden</translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation>Kan het gedownloade testbestand niet opslaan</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloadManager</name>
    <message>
        <source>The video service did not register this download, so it was stopped. Try to download it again later.</source>
        <translation>De videodienst heeft deze download niet geregistreerd, dus is hij gestopt. Probeer hem later opnieuw te downloaden.</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation>De downloadlocatie van deze video kon niet van de server worden opgehaald.</translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation>Er is onverwachte video-informatie van de server ontvangen.</translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation>De verbinding is verbroken tijdens het controleren van het videobestand.</translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation>Het videobestand kon niet van de server worden gelezen.</translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation>De downloadlink voor deze video kon niet worden vernieuwd.</translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation>Deel %1 van de video kon na %2 pogingen niet worden gedownload.</translation>
    </message>
</context>
</TS>
