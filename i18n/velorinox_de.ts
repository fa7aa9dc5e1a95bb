<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation>Gib der Konfiguration einen Namen</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>Sensorkonfiguration</translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation>ANT+-USB-Stick:</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Name der Konfiguration:</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Smart Trainer</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Powermeter</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; kann auch den Widerstand steuern. Als deinen Smart Trainer verwenden?</translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation>Als Smart Trainer verwenden</translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation>Trittfrequenzsensor</translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation>Geschwindigkeitssensor</translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation>Herzfrequenzsensor</translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation>Simulationsmodus</translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation>Direkte Leistung</translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation>Virtuelle Leistung</translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation>Radgröße überschreiben</translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation>Reifen:</translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation>Eigener Umfang (mm):</translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation>Feste Leistung</translation>
    </message>
    <message>
        <source>Bluetooth Adapter:</source>
        <translation>Bluetooth-Adapter:</translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation>Dieser Artikel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation>%1 fahren</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Losfahren</translation>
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
        <translation>Σ Ø</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation>RUNDE</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>Ø</translation>
    </message>
</context>
<context>
    <name>BleScanDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation>BLE-Sensordiagnose</translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation>⚠ &lt;b&gt;Diagnosewerkzeug.&lt;/b&gt; Es testet jeweils einen BLE-Sensor und &lt;b&gt;speichert ihn nicht&lt;/b&gt; für deine Fahrten.&lt;br&gt;Um Sensoren zum Fahren zu koppeln, nutze unten &lt;b&gt;In Sensorkonfiguration speichern…&lt;/b&gt; oder schließe dieses Fenster und gehe zu &lt;b&gt;Einstellungen → Sensoren → Neue Konfiguration erstellen (ANT+ / BLE)…&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation>Alle Geräte anzeigen</translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation>Aus: zeigt nur Geräte, die den gewählten Typ anbieten, sodass Fernseher und Handys ausgeblendet bleiben. An: zeigt jedes BLE-Gerät (zur Fehlersuche).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Test beenden</translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation>In Sensorkonfiguration speichern…</translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation>Schließt diesen Test und öffnet den Dialog zum Koppeln der Sensoren, der Sensoren für deine Fahrten speichert.</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Live-Daten</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation>Leistung (W)</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Tempo (km/h)</translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation>Rad (rpm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanz (m)</translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation>Verstrichen (s)</translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation>Trainersteuerung (FTMS)</translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation>Steuerung anfordern</translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation>ERG-Modus:</translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation>Zielleistung setzen (ERG)</translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation>SIM-Modus:</translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation>Steigung setzen (SIM)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>CalmSpinBox</name>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Gib eine Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation>⟳ wird synchronisiert…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation>⚠ Einige Fahrtdaten konnten nicht heruntergeladen werden — prüfe deine Verbindung</translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation>⚠ Melde dich an, um deine Fahrten zu speichern</translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation>⚠ Speichern fehlgeschlagen – bitte versuche es erneut</translation>
    </message>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n neu</numerusform>
            <numerusform>+%n neu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation>%1 gerade unterwegs</translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation>Nach Name filtern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation>Nach dem Namen der Fahrt (oder einem Teil davon) filtern</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation>Nach Land filtern</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation>Nur heruntergeladene</translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation>Nur Fahrten anzeigen, die du bereits auf diesen Computer heruntergeladen hast</translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation>Nur mit Live-Fahrern</translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation>Fahrten anzeigen, auf denen gerade andere Radfahrer unterwegs sind</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschätzte Fahrzeit</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n Fahrt gefunden</numerusform>
            <numerusform>%n Fahrten gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation>Keine Fahrten mit Kartenposition passen zu deinen Filtern.</translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation>Noch keine lokalen Videodateien</translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation>Fahrten konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation>Fahrten werden geladen…</translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation>Keine Fahrten passen zu deinen Filtern</translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation>Einige Fahrtdaten konnten nicht heruntergeladen werden. Prüfe deine Internetverbindung und starte Velorinox neu, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation>Der Fahrtenkatalog wird noch geladen. Gib ihm einen Moment oder prüfe deine Internetverbindung, falls das so bleibt.</translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation>Dieser Tab zeigt deine eigenen Videodateien (z. B. RLV oder MP4) aus den Ordnern unter Einstellungen → Videos. Fahrten, die du von Velorinox herunterlädst, bleiben im Tab Web-Fahrten: Schalte „Nur heruntergeladene“ ein, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation>Web-Fahrten durchsuchen</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation>Warteschlange ansehen (%1)  ▸</translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation>Warteschlange ist leer – tippe auf Fahrten, um sie hinzuzufügen</translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation>Velorinox Web-Fahrten</translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation>Lokal installierte Fahrten</translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation>Fahrten anklicken, sie laufen nacheinander.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation>Warteschlange erstellen</translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation>Weitere Fahrten hinzufügen</translation>
    </message>
    <message>
        <source>Sign in to see the rides</source>
        <translation>Melde dich an, um die Fahrten zu sehen</translation>
    </message>
    <message>
        <source>The ride catalog comes with your Velorinox account. Sign in, and it loads.</source>
        <translation>Der Fahrtenkatalog gehört zu deinem Velorinox-Konto. Melde dich an, dann wird er geladen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Erweitere die Bereiche für Höhenmeter, Schwierigkeit oder Distanz oder leere das Suchfeld, um die %n verfügbare Fahrt zu sehen.</numerusform>
            <numerusform>Erweitere die Bereiche für Höhenmeter, Schwierigkeit oder Distanz oder leere das Suchfeld, um alle %n verfügbaren Fahrten zu sehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>Du hast %n lokales Video, aber es passt nicht zu deinen aktuellen Filtern. Versuche, die Suchkriterien zu erweitern.</numerusform>
            <numerusform>Du hast %n lokale Videos, aber keines passt zu deinen aktuellen Filtern. Versuche, die Suchkriterien zu erweitern.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation>Reihenfolge der Challenge</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Name der Fahrt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Beliebtheit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 von %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation>✓ Erneut fahren</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Losfahren</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (du)</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Athlet</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation>Hm</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Alle Challenges</translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation>● JETZT LIVE</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Vorbei</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Abzeichen erhalten</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Gesamtdistanz</translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation>Gesamte Höhenmeter</translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation>Vom Zeitraum vergangen</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Alles geschafft</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation>Challenge beendet</translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation>Platz %1 von %2 nach Distanz</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation>Diese Challenge konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation>Fahrten der Challenge</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation>Bestenliste der Challenge</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellste</translation>
    </message>
    <message>
        <source>My position</source>
        <translation>Meine Position</translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation>Noch keine Einträge in der Bestenliste – sei der Erste.</translation>
    </message>
    <message>
        <source>This ride is not in your catalogue yet.</source>
        <translation>Diese Fahrt ist noch nicht in deinem Katalog.</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n Fahrt</numerusform>
            <numerusform>%n Fahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Noch %n Tag</numerusform>
            <numerusform>Noch %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>von %n Fahrt</numerusform>
            <numerusform>von %n Fahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>Noch %1 in %n Tag</numerusform>
            <numerusform>Noch %1 in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n Fahrer</numerusform>
            <numerusform>%n Fahrer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>den Top %1 · %n Fahrer</numerusform>
            <numerusform>den Top %1 · %n Fahrer</numerusform>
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
        <translation>● JETZT LIVE</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Vorbei</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation>Zeitraum der Challenge vergangen</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Beginnt %1</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Abzeichen erhalten</translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation>Challenge ansehen</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation>Mehretappen-Challenges auf legendären Rennstrecken</translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation>Challenges konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation>Aktuelle Challenges</translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation>Kommende Challenges</translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation>Vergangene Challenges</translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation>Im letzten Jahr beendet</translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation>Gerade keine Challenges – schau bald wieder vorbei.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Noch %n Tag</numerusform>
            <numerusform>Noch %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n Fahrt</numerusform>
            <numerusform>%1 / %n Fahrten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to see the challenges and where you stand in them.</source>
        <translation>Melde dich an, um die Challenges und deinen Platz darin zu sehen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>CopyableAddress</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation>Unterbrochene Fahrt fortsetzen</translation>
    </message>
    <message>
        <source>Complete Distance</source>
        <translation>Gesamte Strecke</translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Course name</source>
        <translation>Name der Strecke</translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation>Namen der Strecke hier eingeben</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation>Neue Strecke speichern</translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation>Gib der Strecke vor dem Speichern einen Namen</translation>
    </message>
    <message>
        <source>Move the handles apart to give the course a length</source>
        <translation>Zieh die Regler auseinander, damit die Strecke eine Länge hat</translation>
    </message>
</context>
<context>
    <name>DialItem</name>
    <message>
        <source>PWR</source>
        <extracomment>The power reading&apos;s short name on a dial; display space is tight, about three characters.</extracomment>
        <translation>WATT</translation>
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
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Australia/NZ</source>
        <translation>Australien/NZ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test der Videoeinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dieser Test lädt einige Dateien herunter, um deine Verbindungsgeschwindigkeit zu messen. Sorge also für eine Breitbandverbindung.&lt;/p&gt;&lt;p&gt;Danach spielt er ein Testvideo ab, um zu prüfen, welche Videoqualität dein Computer bewältigt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation>Tests starten</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Download-Region</translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation>Getestete Region</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuelle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation>Beste Download-Region</translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation>Videodekodierung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation>Dekodiergeschwindigkeit</translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation>Optimale Videoqualität</translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>Ø %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max. %1</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Anstieg</translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation>↓ %1</translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation>%1 der FTP</translation>
    </message>
    <message>
        <source>Average power</source>
        <translation>Ø Leistung</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Max. Leistung</translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation>%1 (max. %2)</translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation>Balance L / R</translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation>Norm. Leistung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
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
        <translation>Neue persönliche Bestleistung</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Höhenprofil</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Max. %1</translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation>Zeit in Leistungszonen</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation>Bewerte diese Fahrt</translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation>In deinen Favoriten</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Ausfahren</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Fahrt speichern</translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation>Enter oder S zum Speichern · Esc zum Abbrechen</translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation>Enter oder S zum Speichern</translation>
    </message>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Ring · %1</numerusform>
            <numerusform>Ringe · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation>Fahrt beenden und speichern?</translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation>Fahrt speichern?</translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation>Fahrt als Favorit behalten?</translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation>Fahrt zu den Favoriten hinzufügen?</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation>+%1 hinter dem Schnellsten</translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation>Schnellste Zeit!</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.</source>
        <translation>Nur die Strecke. Dein Aufwärmen und Ausfahren sind in den gespeicherten .fit- und .tcx-Dateien enthalten.</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit file.</source>
        <translation>Nur die Strecke. Dein Aufwärmen und Ausfahren sind in der gespeicherten .fit-Datei enthalten.</translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Willkommen bei Velorinox</translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation>Dein Fahrerprofil</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation>Netzwerk &amp; Videoqualität</translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation>Einstellungen für den Fahrbildschirm</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Alles bereit!</translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation>Wir richten alles für deine erste Fahrt ein. Das dauert etwa 2–3 Minuten.</translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation>Diese Werte fließen in die Fahrphysik ein – sie beeinflussen die simulierte Geschwindigkeit und die Anstrengung am Berg.</translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation>Kopple deinen Smart Trainer oder dein Powermeter sowie eventuelle Herzfrequenz-, Trittfrequenz- oder Geschwindigkeitssensoren. Du kannst das auch später erledigen.</translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation>Wir wählen die schnellste Velorinox-Download-Region und empfehlen die beste Videoqualität, die deine Hardware bewältigt.</translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation>So sieht der Fahrbildschirm aus, während du in die Pedale trittst. Alles davon kannst du später unter Einstellungen → Fahrerlebnis ändern.</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>Einrichtung abgeschlossen!</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wir gehen Folgendes durch:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fahrerprofil&lt;/b&gt; – Einheiten (metrisch/imperial), Gewicht, Radgewicht (für die Physiksimulation der Fahrt)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensoren&lt;/b&gt; – Herzfrequenz, Leistung, Trittfrequenz und Smart Trainer, falls vorhanden&lt;/li&gt;&lt;li&gt;&lt;b&gt;Netzwerk &amp;amp; Videoqualität&lt;/b&gt; – beste Download-Region und HD/4K passend zu deinem Computer&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einstellungen für den Fahrbildschirm&lt;/b&gt; – Layout, Karte und Anzeigeoptionen während der Fahrt&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Alles, was du hier einstellst, kannst du später unter &lt;b&gt;Einstellungen&lt;/b&gt; ändern.&lt;/p&gt;&lt;p&gt;Klicke auf &lt;b&gt;Weiter&lt;/b&gt;, wenn du bereit bist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation>Ungefähre Werte reichen; du kannst sie später verfeinern.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Metrisch (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Imperial (lbs)</translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation>Fahrergewicht</translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation>Gewicht Rennrad</translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Kopplungsdialog sucht nach Bluetooth- (BLE) und ANT+-Geräten (falls ein USB-Stick eingesteckt ist) und speichert deine Sensoren als benannte Konfiguration.&lt;/p&gt;&lt;p&gt;Vor deiner ersten Fahrt brauchst du einen eingerichteten Trainer oder ein Powermeter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation>Sensoren konfigurieren…</translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Test prüft zwei Dinge:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download-Geschwindigkeit&lt;/b&gt; aus jeder Region (Nordamerika, Europa). Die schnellere wird zu deiner Standardregion.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Videodekodierung&lt;/b&gt;: wie viele Bilder pro Sekunde dein Computer dekodieren kann. Ab 100 fps gibt es 4K UHD, bei 50–100 fps 1080 HD, unter 50 fps 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Das dauert etwa 30 Sekunden. Wenn du ihn überspringst, verwendet Velorinox 1080 HD und die Region deines Kontos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Test starten…</translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation>Messwerte und Profil unter dem Video andocken</translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation>An: Die Messwerte und das Höhenprofil sitzen unter dem Video, das dafür kleiner wird. Aus: Sie schweben über dem Video.</translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation>Markante Punkte während der Fahrt anzeigen</translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation>Einblendungen mit Infos an markanten Punkten entlang der Route (Gipfel, Ortseingänge usw.).</translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation>Leistungswerte nach Trainingszone einfärben</translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation>Die Leistungsanzeige wird passend zu deiner Leistungszone eingefärbt (blau/grün/gelb/orange/rot/violett), sodass du deine Intensität auf einen Blick erkennst.</translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation>Karte während der Fahrt:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicke auf &lt;b&gt;Fertigstellen&lt;/b&gt; und wähle dann unter &lt;b&gt;Fahrten&lt;/b&gt; eine Fahrt aus, um loszulegen. Deine Einstellungen gelten sofort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Praktische Tastenkürzel während der Fahrt&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Vollbild ein/aus&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Runde markieren&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Karte ein/aus&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rundenanzeige ein/aus&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Profilansichten wechseln&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Screenshot aufnehmen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Messwertansichten wechseln&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Fahrt beenden&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zielleistung anpassen (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ERG-Modus ein/aus&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Drücke während der Fahrt &lt;b&gt;H&lt;/b&gt;, um alle Tastenkürzel zu sehen.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Möchtest du etwas ändern? Öffne die &lt;b&gt;Einstellungen&lt;/b&gt; jederzeit über das Zahnrad unten in der linken Leiste. Um diesen Assistenten erneut auszuführen, gehe zu &lt;b&gt;Einstellungen → Allgemein → Einrichtungsassistent erneut starten&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation>Neue Fahrt</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <source>App release</source>
        <translation>App-Update</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation>%1 Anstieg</translation>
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
            <numerusform>%1 Ringe</numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Kurze Fahrt</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Solide Fahrt</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Große Fahrt</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Riesige Fahrt</translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation>Epische Fahrt</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation>Auf der Website</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Königlich</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Unsterblich</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transzendent</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Ewig</translation>
    </message>
    <message>
        <source>Welcome back, %1</source>
        <translation>Willkommen zurück, %1</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation>Das höchste Level – so viel, als wärst du unseren gesamten Katalog gefahren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; bis &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Ring bis zum nächsten Stern</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Ringe bis zum nächsten Stern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Diese Woche: %1 Ring</numerusform>
            <numerusform>Diese Woche: %1 Ringe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation>%1 %2% ggü. Vorwoche</translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Fahrt</numerusform>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Fahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Woche</numerusform>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Monat</numerusform>
            <numerusform>Bei deinem aktuellen Tempo: %1 in etwa %n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation>Jede Fahrt bringt Ringe: 1 pro Kilometer plus 1 pro 30 Höhenmeter. Eine Fahrt, die tiefer endet als sie begonnen hat, gibt 1 Ring pro 30 Meter Nettogefälle zurück, bringt aber immer mindestens die Hälfte ihrer Kilometer. Deine Summe sinkt nie, also steigst du auch nie ab. Jedes Level bis Transzendent hat 5 Sterne.</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Woche %1 von %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>New ride</source>
        <translation>Neue Fahrt</translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation>Top bewertet, noch nicht gefahren</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Anstieg</translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation>Gesch. Zeit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>On the website</source>
        <translation>Auf der Website</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Losfahren</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Weiterlesen</translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation>Einige Fahrten wurden noch nicht hochgeladen. Sie sind auf diesem Computer gespeichert und werden bei jedem Start von Velorinox erneut versucht.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation>Dein Startbildschirm konnte nicht geladen werden. Deine Fahrten sind unter Fahrten trotzdem nur einen Klick entfernt.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Willkommen bei Velorinox</translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation>Wähle deine erste Fahrt: fast 1.000 echte Strecken, vor Ort gefilmt, von Alpenpässen bis zu Küstenstraßen. Deine Fahrten, Challenges und Fortschritte erscheinen dann hier.</translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation>Fahrten durchsuchen</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation>Dein Dashboard</translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation>FAHRERLEVEL</translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation>RINGE</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ENTDECKER</translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation>Noch nicht gefahren →</translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation>Heutiges Training</translation>
    </message>
    <message>
        <source>Your training</source>
        <translation>Dein Training</translation>
    </message>
    <message>
        <source>My training</source>
        <translation>Mein Training</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation>Nächste – %1</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Fahrt wählen</translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation>Nichts mehr geplant – öffne Mein Training, um deinen Plan zu sehen.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Alle News</translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation>Deine Challenges</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Alle Challenges</translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation>✓ Abzeichen erhalten</translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation>Letzte Fahrten</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Alle Aktivitäten</translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation>Erneut fahren</translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation>Top bewertete Fahrten, die du noch nicht gefahren bist</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 von %n Fahrt</numerusform>
            <numerusform>%1 von %n Fahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Noch %n Tag</numerusform>
            <numerusform>Noch %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n Fahrer online</numerusform>
            <numerusform>%n Fahrer online</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n gerade unterwegs</numerusform>
            <numerusform>%n gerade unterwegs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; von %2 Fahrt absolviert · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; von %2 Fahrten absolviert · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 von %n Einheit erledigt</numerusform>
            <numerusform>%1 von %n Einheiten erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n geplante Fahrt</numerusform>
            <numerusform>Alle %n geplanten Fahrten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Aktuelle Distanz</translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation>Gerade ist niemand auf dieser Fahrt unterwegs.</translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation>Lade eine Fahrtdatei (FIT oder TCX) einer früheren Fahrt.</translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation>Verwende eine FIT- oder TCX-Datei, die auf dieser Fahrt und Strecke aufgezeichnet wurde: eine deiner Velorinox-Fahrten, einen Export aus Strava oder eine Datei eines anderen Fahrers.</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation>TCX-Datei wählen</translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation>Name des Fahrers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Melde dich einmal mit deinem Google-Konto an; danach meldet Velorinox dich automatisch an. Neu hier? Erstelle zuerst dein Konto auf der Velorinox-Website mit Google-Anmeldung.&lt;/p&gt;&lt;p&gt;Der Button unten öffnet die Google-Anmeldung, und Velorinox kehrt von selbst zurück, wenn du fertig bist.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Melde dich einmal mit deinem Google-Konto an; danach meldet Velorinox dich automatisch an. Neu hier? Erstelle zuerst dein Konto auf der Velorinox-Website mit Google-Anmeldung.&lt;/p&gt;&lt;p&gt;Der Button unten öffnet die Google-Anmeldung in deinem Webbrowser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation>Du nutzt Velorinox schon mit Google-Anmeldung? Verwende den Google-Button oben – „Mit Apple anmelden“ erstellt ein separates Konto.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign-in address</source>
        <translation>Anmeldeadresse</translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation>Fehler bei der Authentifizierung.</translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation>Konto unbekannt.</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto deaktiviert.</translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation>Anmeldung nicht erfolgreich.</translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation>Die Anmeldung läuft in einem Browserfenster.</translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation>Anmeldung mit Apple…</translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation>Anmeldung erfolgreich, Profilbild wird geladen.</translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation>Anmeldung abgeschlossen, dieses Fenster schließt sich automatisch.</translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation>Die Anmeldung wurde nicht abgeschlossen. Du kannst es erneut versuchen oder dieses Fenster schließen und dich später anmelden.</translation>
    </message>
    <message>
        <source>Your web browser could not be opened. To sign in, open this address in a web browser on this computer:</source>
        <translation>Dein Webbrowser konnte nicht geöffnet werden. Öffne zum Anmelden diese Adresse in einem Webbrowser auf diesem Computer:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation>Velorinox kann nicht starten</translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation>Velorinox konnte seine Oberfläche nicht laden, daher kann kein Fenster geöffnet werden.

Das liegt meist an einer beschädigten Installation. Eine Neuinstallation von Velorinox behebt das normalerweise.

Wenn es wieder passiert, schick uns bitte diese Datei, damit wir uns das ansehen können:

%1</translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation>Dein Velorinox-Ordner wird mit der Cloud synchronisiert</translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation>Die Fahrtdaten und heruntergeladenen Videos von Velorinox liegen in einem Ordner, den &lt;b&gt;%1&lt;/b&gt; mit der Cloud synchronisiert:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Die Cloud-Synchronisierung kann diese Dateien nur online verfügbar machen oder sperren. Eine heruntergeladene Fahrt zeigt dann womöglich einen &lt;b&gt;schwarzen Bildschirm&lt;/b&gt;, und in seltenen Fällen kann eine Fahrt beim Speichern verloren gehen.&lt;br&gt;&lt;br&gt;Wir empfehlen, den Velorinox-Ordner an einen Ort zu verschieben, der &lt;b&gt;nicht&lt;/b&gt; synchronisiert wird (zum Beispiel direkt in deinen Benutzerordner), oder ihn von der Synchronisierung durch %1 auszunehmen.</translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation>Ein Sensor verbindet sich nicht</translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation>Nie mehr erinnern</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Velorinox sucht bei jeder Fahrt weiter danach. Wenn du ihn nicht mehr verwendest, entferne ihn aus deiner Sensorkonfiguration, dann hört das auf.</translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation>Sensor entfernt</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; wurde aus deiner Sensorkonfiguration entfernt.&lt;br&gt;&lt;br&gt;Du kannst ihn jederzeit wieder koppeln, unter %2.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Einstellungen → Sensoren</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1, gefahren am %2.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation>
                                 Abgeschlossene Uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation>Uploads abgeschlossen</translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation>Aktivitäten, deren Upload fehlgeschlagen war, wurden jetzt hochgeladen</translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation>Die Fahrt ist in deinem Ordner „Rides“ gespeichert, du kannst sie also von Hand hochladen, falls du sie dort noch haben möchtest.</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation>Diese Fahrt hat keine Daten aufgezeichnet, daher gibt es nichts hochzuladen.</translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation>Für Velorinox wende dich bitte an den Support und füge die Fahrtdatei aus deinem Ordner „Rides“ bei.</translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation>Wir haben es dreimal versucht und konnten Folgendes nicht hochladen:

  • %1

%2</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Upload abgebrochen</translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation>Unterbrochene Fahrt wiederhergestellt</translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation>Deine letzte Fahrt wurde unterbrochen, bevor sie gespeichert werden konnte (zum Beispiel weil die App oder der Computer heruntergefahren wurde).&lt;br&gt;&lt;br&gt;Wir haben die wiederhergestellte Fahrt hier gespeichert:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;Du kannst diese Datei zu Strava oder einer anderen Trainingsplattform hochladen. Ordner jetzt öffnen?</translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation>Web-Fahrten konnten nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation>Drücke OK, um es erneut zu versuchen, oder Abbrechen, um nur lokale Fahrten zu verwenden</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; hat sich bei der letzten Fahrt (%n) nicht verbunden, deine anderen Sensoren schon.&lt;br&gt;&lt;br&gt;Meist bedeutet das, dass die Batterie leer ist, der Sensor außer Reichweite oder ausgeschaltet ist oder dass du ihn nicht mehr verwendest.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; hat sich bei den letzten %n Fahrten nicht verbunden, deine anderen Sensoren schon.&lt;br&gt;&lt;br&gt;Meist bedeutet das, dass die Batterie leer ist, der Sensor außer Reichweite oder ausgeschaltet ist oder dass du ihn nicht mehr verwendest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>Du hast %n unvollständigen Video-Download. Möchtest du mit dem Herunterladen fortfahren?</numerusform>
            <numerusform>Du hast %n unvollständige Video-Downloads. Möchtest du mit dem Herunterladen fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Sensorkonfiguration nicht gespeichert</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Deine Sensorkonfiguration konnte nicht in %1 gespeichert werden.

Sie gilt, bis Velorinox geschlossen wird. Stelle sicher, dass diese Datei und ihr Ordner beschreibbar sind, und öffne und verlasse die Einstellungen dann erneut, um sie zu speichern.</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation>⚠  Du bist offline. Zwischengespeicherte Fahrten werden angezeigt; Uploads und Live-Funktionen sind pausiert, bis deine Verbindung zurück ist.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation>Wähle eine Fahrt für &lt;b&gt;%1&lt;/b&gt; und dann „Fahrt auswählen“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation>Zurück zu Challenges</translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation>Zurück zum Training</translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation>Zurück zu Fahrten</translation>
    </message>
</context>
<context>
    <name>MeasureDialItem</name>
    <message>
        <source>TGT</source>
        <extracomment>The workout&apos;s cadence target on a dial; display space is tight, about three characters.</extracomment>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The average over the whole ride queue; display space is tight.</extracomment>
        <translation>Σ Ø</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation>RUNDE</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>Ø</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Your sensors — green while data is coming in. Click to open Settings → Sensors.</source>
        <translation>Deine Sensoren – grün, solange Daten ankommen. Klicke, um Einstellungen → Sensoren zu öffnen.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation>Angemeldet als %1 – Konto</translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation>Nicht angemeldet – Konto</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>DUNKEL</translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation>Der neue Ordner kann nicht angelegt oder beschrieben werden.</translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation>Das Kopieren der heruntergeladenen Fahrten ist fehlgeschlagen, daher wurde nichts geändert. Prüfe den neuen Ordner und versuche es erneut.</translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation>Nicht genug freier Speicher im neuen Ordner (%1 GB benötigt, %2 GB frei).</translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation>BLE-Sensordiagnose — speichert nicht in die Sensorkonfiguration</translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation>Neue Sensorkonfiguration erstellen</translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation>Sensorkonfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test der Videoeinstellungen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation>Velorinox — Ersteinrichtung</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Neue Strecke erstellen</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Fahrt speichern</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Ausfahren</translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation>Weiterfahren</translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation>Fahrt beenden?</translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation>Wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation>Möchtest du diese Fahrt wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation>Gegnerdatei für die Fahrt laden</translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation>Datei für %1 - %2 wählen</translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation>Aktivitätsdateien (*.fit *.tcx)</translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation>Distanz %1%2, Höhe %3%4, Steigung %5%</translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation>Aktivität wird gespeichert</translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation>Fehler beim Speichern der Aktivität</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Fehler beim Hochladen der Aktivität</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation>Kurze, einsteigerfreundliche Pläne, um eine Routine aufzubauen und zu lernen, wie sich jede Belastung anfühlt.</translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation>Eine ausgewogene Mischung, um rundum fitter zu werden.</translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation>Steigere deine Schwellenleistung mit Sweet-Spot- und Schwellentraining.</translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation>Kraft, lange Belastungen und Wiederholungen für die Berge.</translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation>Lange Fahrten und Renntempo für Gran Fondos und große Tage im Sattel.</translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation>Schärfe, Spritzigkeit und ein Tapering für den Renntag.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kerneinheit</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Draußen erledigt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation>%1 h / Woche</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Workout wählen</translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation>Dieses Workout dauert länger, als du für die Fahrt bis zum Ziel brauchst.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Möchtest du wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation>Workout zu lang</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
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
        <translation>Höhe</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DIST</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>WATT</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HF</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>CAD</source>
        <translation>TF</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>SLP</source>
        <translation>STG</translation>
    </message>
</context>
<context>
    <name>QueueBuilder</name>
    <message>
        <source>Ride Queue</source>
        <translation>Fahrten-Warteschlange</translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation>Die Fahrten laufen nacheinander. Jede wird als eigene Aktivität gespeichert.</translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation>Füge Fahrten aus dem Katalog hinzu, um deine Warteschlange zu erstellen.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation>Noch keine Fahrten in der Warteschlange.</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschätzte Fahrzeit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Warteschlange starten</translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation>Füge mindestens 2 Fahrten hinzu, um eine Warteschlange zu starten.</translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation>Warteschlange abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n Fahrt absolviert – einzeln gespeichert.</numerusform>
            <numerusform>%n Fahrten absolviert – jede einzeln gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation>Höhenmeter ↑</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation>Ø Leistung</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation>Bewerte deine Fahrten</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n Fahrt einzeln gespeichert.</numerusform>
            <numerusform>%n Fahrten einzeln gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n Fahrt konnte nicht gespeichert werden.</numerusform>
            <numerusform>%n Fahrten konnten nicht gespeichert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation>Warteschlange abgeschlossen</translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation>Videoinformationen werden abgerufen</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Video wird geladen</translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation>Video wird für den Start der eigenen Strecke gepuffert…</translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation>Video wird gepuffert</translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation>Tritt in die Pedale, um die Fahrt zu starten.&lt;br&gt;Drücke SPACE BAR, um eine Runde zu markieren.&lt;br&gt;Drücke ESC, um die Fahrt zu beenden.</translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation>Keine Leistungsdaten von deinem Trainer oder Powermeter.&lt;br&gt;&lt;br&gt;Die Fahrt startet erst durch Treten, wenn eines davon verbunden ist.&lt;br&gt;Prüfe Einstellungen &amp;rarr; Sensoren oder starte Velorinox neu.</translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation>Das Video braucht länger als üblich zum Laden.&lt;br&gt;Meist liegt das an einer langsamen oder unterbrochenen Internetverbindung.&lt;br&gt;&lt;br&gt;Drücke &lt;b&gt;Esc&lt;/b&gt;, um abzubrechen, und starte die Fahrt erneut.</translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation>Runde %1 – %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 mit %2</translation>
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
        <translation>Ø %1</translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation>Fahrt beendet in %1.&lt;br&gt;Tritt weiter, um auszufahren.&lt;br&gt;Drücke ESC oder hör auf zu treten, um die Fahrt zu beenden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation>&lt;br&gt;Falls das Problem weiter besteht, lade die Fahrt vor dem Fahren herunter.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Falls das Problem weiter besteht, lade die Fahrt herunter oder deaktiviere&lt;br&gt;4K-UHD-Video unter Einstellungen &amp;rarr; Videos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Falls das Problem weiter besteht, lade die Fahrt herunter oder deaktiviere&lt;br&gt;1080P-Video unter Einstellungen &amp;rarr; Videos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Deaktiviere für deine nächste Fahrt am besten die Option 4K-UHD-Video.&lt;br&gt;Das stellst du unter Einstellungen &amp;rarr; Videos ein.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Deaktiviere für deine nächste Fahrt am besten die Option 1080P-Video.&lt;br&gt;Das stellst du unter Einstellungen &amp;rarr; Videos ein.</translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation>Der Download-Puffer ist fast oder ganz leer.&lt;br&gt;Bitte tritt weiter, während Velorinox versucht, das Video herunterzuladen.</translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation>Der Wiedergabepuffer ist fast oder ganz leer.&lt;br&gt;Das Video kann hinter deiner tatsächlichen Position zurückbleiben.</translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation>Das heruntergeladene Video konnte nicht gelesen werden – Wechsel zum Streaming. Deine Fahrt geht weiter.</translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation>Deine Einstellungen stehen auf %1, aber du fährst eine heruntergeladene %2-Version</translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation>Coach aktiviert mit %1 W</translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation>Coach deaktiviert</translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation>Leistung des Coachs auf %1 W geändert</translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation>In den ERG-MODUS gewechselt, Zielleistung %1 W.&lt;br&gt;Ändere die Zielleistung mit den Pfeiltasten nach oben und unten.</translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation>In den SIMULATIONSMODUS gewechselt.&lt;br&gt;Die Steigungen der Strecke werden verwendet.</translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation>Zielleistung auf %1 W geändert</translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation>Die Fahrt ist zu Ende, aber das Workout noch nicht. Bitte setze das Workout fort.</translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation>Die Zielleistung auf dem Bildschirm kommt nicht bei ihm an.</translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation>Die Steigung auf dem Bildschirm kommt nicht bei ihm an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation>&lt;b&gt;Dein Trainer nimmt keine Widerstandsänderungen an.&lt;/b&gt;&lt;br&gt;%1 Schalte den Trainer aus und wieder ein, um das zu beheben;&lt;br&gt;ein Neustart von Velorinox hilft nicht.</translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation>Der Trainerwiderstand funktioniert wieder.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation>&lt;b&gt;%1 antwortet nicht.&lt;/b&gt;&lt;br&gt;Falls es mit einem Handy oder einer Uhr verbunden ist, trenne es dort;&lt;br&gt;Velorinox versucht es im Hintergrund weiter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation>&lt;b&gt;%1 ist nur als dein Powermeter eingerichtet.&lt;/b&gt;&lt;br&gt;Velorinox liest deine Watt, kann aber den Widerstand nicht ändern, daher folgt das Gerät nicht dem Straßenverlauf.&lt;br&gt;Lege es unter Einstellungen → Sensoren als Smart Trainer fest.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation>Live-Rangliste</translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>Load Competitor from file</source>
        <translation>Gegner aus Datei laden</translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation>Lade eine FIT- oder TCX-Datei (z. B. aus Strava oder Garmin Connect), um auf dieser Fahrt gegen sie anzutreten.</translation>
    </message>
    <message>
        <source>My activities</source>
        <translation>Meine Aktivitäten</translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation>Nur deine eigenen Aktivitäten anzeigen. Verfügbar, sobald du diese Strecke gefahren bist.</translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation>Wähle Aktivitäten als Gegner</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Zielzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation>Watt/kg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n ausgewählt)</numerusform>
            <numerusform>(%n ausgewählt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Wähle bis zu %n Aktivität, gegen die du antreten willst: deine eigenen Fahrten und die anderer Fahrer.</numerusform>
            <numerusform>Wähle bis zu %n Aktivitäten, gegen die du antreten willst: deine eigenen Fahrten und die anderer Fahrer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n von %1 ausgewählt</numerusform>
            <numerusform>%n von %1 ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation>Zurück zu Fahrten</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschätzte Fahrzeit</translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation>Mehrere Runden:</translation>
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
        <translation>Der Coach ist deaktiviert, wenn du ein Workout fährst</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Kein Workout ausgewählt</translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation>Fahre diese Route mit einem strukturierten Workout: Über „Workout wählen“ suchst du eines aus der Bibliothek oder aus deinen eigenen Dateien aus.</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Workout wählen</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Härteste Belastung</translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation>Workout entfernen</translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation>Ein Coach mit deinem Gewicht und deinem Radgewicht fährt mit konstanter Leistung, damit du dein Tempo findest. Drücke während der Fahrt &lt;b&gt;C&lt;/b&gt;, um ihn ein- oder auszuschalten, und &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt;, um seine Leistung zu ändern.</translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation>Coach verwenden</translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation>Leistung des Coachs</translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation>W (%1 W/kg)</translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation>Fahrzeit des Coachs</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation>Aufgezeichnete Gegner</translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation>Live-Gegner</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Fahrt starten</translation>
    </message>
</context>
<context>
    <name>RideDialBar</name>
    <message>
        <source>SPD</source>
        <extracomment>Speed on a dial; display space is tight, about three characters.</extracomment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>TO GO</source>
        <extracomment>The distance still to ride; display space is tight, about three characters.</extracomment>
        <translation>REST</translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation>STG</translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation>Σ HM</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation>HM</translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Current altitude; display space is tight, about three characters.</extracomment>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>DST</source>
        <extracomment>Distance travelled on a dial; display space is tight, about three characters.</extracomment>
        <translation>DIST</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The distance of this lap; display space is tight, about three characters.</extracomment>
        <translation>RUNDE</translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation>Auf der Website</translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation>Aus geplanten Fahrten entfernen</translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation>Zu geplanten Fahrten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation>Rundenwerte werden angezeigt</translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation>Fahrtwerte werden angezeigt</translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation>Die Summen der Warteschlange erscheinen, wenn du eine Warteschlange fährst</translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation>Summen der Warteschlange</translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation>Summen des Abschnitts</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation>Kartengröße: %1</translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation>Weiter in %1 s…</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation>Enter: weiter  ·  Esc: Warteschlange beenden  ·  S: nächste überspringen</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation>Enter: weiter  ·  Esc: Warteschlange beenden</translation>
    </message>
    <message>
        <source>End queue</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation>Jetzt weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation>Screenshot aufnehmen  [S]</translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation>Runde markieren  [Space]</translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation>Fahrt beenden  [Esc]</translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation>Nächste Ansicht  [V]</translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation>Overlay ein/aus  [O]</translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation>Karte ein/aus  [M]</translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation>Kartengröße: %1  [Z]</translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation>Ranglisten ein/aus  [R]</translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation>Profilansicht wechseln  [P]</translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation>Vollbild ein/aus  [F]</translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation>Rundenleiste ein/aus  [L]</translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation>Summen der Warteschlange ein/aus  [T]</translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation>Tastenkürzel anzeigen  [H]</translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation>Feste Leistung erhöhen  [.]</translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation>Feste Leistung verringern  [,]</translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation>ERG-Modus ein/aus  [E]</translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation>ERG: Leistung erhöhen  [↑]</translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation>ERG: Leistung verringern  [↓]</translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation>Coach ein/aus  [C]</translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation>Coach: Leistung erhöhen  [Q]</translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation>Coach: Leistung verringern  [A]</translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation>Workout: FTP erhöhen  [↑]</translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation>Workout: FTP verringern  [↓]</translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation>Workout: Intervall überspringen  [Tab]</translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation>Workout: Pause / Fortsetzen  [I]</translation>
    </message>
</context>
<context>
    <name>RideVideo</name>
    <message>
        <source>The ranking is shown when you ride against competitors</source>
        <translation>Die Rangliste erscheint, wenn du gegen Gegner fährst</translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation>Aktivität wird gespeichert</translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation>Aktivität wird gespeichert</translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation>Aktivität zu Velorinox hochgeladen</translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation>Aktivität zu Strava hochgeladen</translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation>Aktivität zu TrainingPeaks hochgeladen</translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation>Hier nicht gespeichert: Die Fahrt wird beim nächsten Start zur Wiederherstellung angeboten</translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation>Die Fahrt wurde erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation>Nichts hochzuladen</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation>Bei dieser Fahrt wurden keine Daten aufgezeichnet, daher gab es nichts hochzuladen.&lt;br&gt;&lt;br&gt;Meist bedeutet das, dass weder ein Trainer noch ein Powermeter verbunden war. Prüfe %1 vor deiner nächsten Fahrt.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Einstellungen → Sensoren</translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation>Deine Fahrt konnte nicht auf diesem Computer gespeichert werden.&lt;br&gt;&lt;br&gt;Sie wird beim nächsten Start von Velorinox zur Wiederherstellung angeboten.</translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation>Hochladen der Aktivität fehlgeschlagen bei: %1.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation>Deine Fahrt ist lokal gespeichert. Diese Uploads werden beim nächsten Start von Velorinox automatisch erneut versucht. Wenn ein Dienst weiterhin scheitert, verbinde ihn unter %1 neu.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Einstellungen → Integrationen</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Fehler beim Hochladen der Aktivität</translation>
    </message>
    <message>
        <source>FIT and TCX files saved</source>
        <translation>FIT- und TCX-Datei gespeichert</translation>
    </message>
    <message>
        <source>FIT file saved</source>
        <translation>FIT-Datei gespeichert</translation>
    </message>
    <message>
        <source>Your ride is saved locally.</source>
        <translation>Deine Fahrt ist lokal gespeichert.</translation>
    </message>
    <message>
        <source>FIT file saved; the TCX file could not be saved</source>
        <translation>FIT-Datei gespeichert, TCX-Datei nicht</translation>
    </message>
    <message>
        <source>Not added to the ride history</source>
        <translation>Nicht in den Fahrtenverlauf aufgenommen</translation>
    </message>
    <message>
        <source>Your ride could not be added to the ride history on this computer.&lt;br&gt;&lt;br&gt;Its FIT file is in the rides folder, but no upload will be retried for it.</source>
        <translation>Deine Fahrt konnte auf diesem Computer nicht in den Fahrtenverlauf aufgenommen werden.&lt;br&gt;&lt;br&gt;Ihre FIT-Datei liegt im Fahrtenordner, aber kein Upload wird für sie erneut versucht.</translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Screenshot gespeichert</translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation>Screenshot %1 konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation>Anwendungs-Framework</translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation>Videodekodierung (über Qt Multimedia)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation>Symbole für Fahrerlevel</translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation>USB-Zugriff für ANT+-Sticks</translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation>ANT+-Sensoren</translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation>ANT-Lizenz (Garmin Canada)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation>© Velorin Labs. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software von Drittanbietern</translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation>Velorinox verwendet die folgenden Komponenten, jede unter ihrer eigenen Lizenz. Folge einem Link, um den vollständigen Lizenztext zu lesen.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation>Velorinox-Konto</translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation>Ein weiteres Velorinox-Benutzerkonto auf diesem PC hinzufügen – praktisch, wenn sich mehrere Fahrer einen Trainer teilen.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation>Um deine persönlichen Daten zu ändern, gehe zu deinem &lt;a href=&quot;%1&quot;&gt;Konto&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation>Auf der Website kannst du &lt;a href=&quot;%1&quot;&gt;dein Konto löschen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation>Aktivitätsfreigabe</translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation>Mit aktivierter Aktivitätsfreigabe können andere Fahrer gegen deine Fahrten antreten und du gegen ihre.&lt;p&gt;Du kannst jede deiner Fahrten unter &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt; ausblenden oder anzeigen.</translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation>Aktivitätsfreigabe aktivieren  ⓘ</translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation>Teilt deine Position in Echtzeit mit anderen Velorinox-Fahrern auf derselben Strecke, sodass du auf ihrer Minikarte und in ihrer Liste der Live-Gegner erscheinst.</translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.</source>
        <translation>Von deinem Velorinox-Konto abmelden. Dieser Computer vergisst dann dein Fahrerprofil: deine Gewichte, deine Trainer-Einstellungen und die verbundenen Dienste.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation>Heller Wald</translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation>Alpin</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Dunkler Schiefer</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation>Dunkles Carbon</translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation>Adrenalin</translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation>Trailblazer</translation>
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
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation>Legt die Maßeinheiten in der ganzen App fest: Metrisch (km, kg, °C) oder Imperial (Meilen, lbs, °F).</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation>Farbdesign der Anwendung.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation>Sprache der Oberfläche. Eine Änderung der Sprache wird beim nächsten Start von Velorinox wirksam.</translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation>Der Bildschirm, mit dem Velorinox startet: Start (deine Fahrten, Challenges und News), Fahrten (der Fahrtenkatalog), Challenges oder Trainingspläne (dein Plan, Pläne und Workouts). Wird beim nächsten Start wirksam.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Challenges</translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation>Trainingspläne</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation>Öffne den Einrichtungsassistenten erneut, um Fahrerprofil, Sensoren und Netzwerk/Videoqualität noch einmal durchzugehen.</translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation>Einrichtungsassistent erneut starten…</translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation>Speicherort für Fahrtdateien</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation>Welche Datei(en) für jede Fahrt gespeichert werden. FIT ist der moderne Standard für alle Uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Füge TCX nur hinzu, wenn ein anderes Tool, das du nutzt, es braucht.</translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation>Nur FIT</translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation>FIT und TCX</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation>Sende deine Protokolldateien (dieser und früherer Sitzungen) an den Velorinox-Support.</translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation>Beschreibe das Problem (optional) – was ist schiefgelaufen und ungefähr wann:</translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation>z. B. Meine Herzfrequenz wurde nach etwa 10 Minuten Fahrt nicht mehr aufgezeichnet. Sensoren: ein ANT+-Brustgurt und ein Smart Trainer.</translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation>Protokolle an den Support hochladen…</translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation>Sendet deine Protokolle und, falls du eine geschrieben hast, deine Notiz direkt an den Velorinox-Support. Keine E-Mail nötig.</translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation>Protokolle in Datei speichern…</translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation>Hochladen nicht möglich (Netzwerk gesperrt oder offline)? Speichere velorinox.log und die übrigen Diagnosedaten als einzelne .zip-Datei auf deinem Desktop und schick sie dann per E-Mail an</translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation>Verbinde eine Partner-App, und Velorinox lädt deine Fahrten automatisch dorthin hoch.</translation>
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
        <translation>Füge unten deinen Intervals.icu-API-Schlüssel ein, um Aktivitäten automatisch zu &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt; hochzuladen. Einen Schlüssel erzeugst du auf deiner Profilseite → Developer Settings → API Key.</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>API-Schlüssel:</translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation>API-Schlüssel hier einfügen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation>Fahrerlebnis</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation>Fahrerprofil</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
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
        <translation>Integrationen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation>Position von Messwerten &amp; Profil</translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation>Ob das Messwertfeld und das Höhenprofil über dem Video schweben oder darunter angedockt sind. Wird bei deiner nächsten Fahrt wirksam.</translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation>Design von Messwerten &amp; Profil</translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation>Wie das Messwertfeld und das Höhenprofil aussehen: Farben, Schriften und Rahmen. Es ändert nicht, welche Messwerte angezeigt werden oder wo sie sitzen. Wird bei deiner nächsten Fahrt wirksam.</translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation>Messwert-Layout</translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation>Wähle, welche Messwerte während der Fahrt im Dashboard erscheinen. Weniger Messwerte bedeuten größere, besser lesbare Zahlen. Wird bei deiner nächsten Fahrt wirksam.</translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation>Ausrichtung der Messwerte</translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation>Legt fest, ob die Messwertleiste waagerecht am unteren Bildschirmrand oder senkrecht an der Seite angezeigt wird.</translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation>Deckkraft des Messwert-Hintergrunds</translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation>Legt fest, wie transparent der Hintergrund des Messwertfelds während der Fahrt ist – von voll deckend bis fast unsichtbar.</translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation>Layout des Fahrbildschirms merken</translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation>Wenn aktiviert, wird das Layout deines Fahrbildschirms (Positionen und Größen der Felder) am Ende jeder Fahrt gespeichert und zu Beginn der nächsten wiederhergestellt.</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation>Wie die Höhe während der Fahrt angezeigt wird: als absolute Höhe über dem Meeresspiegel oder als seit dem Start gesammelte Höhenmeter.</translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation>Leistungsglättung</translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation>Glättet die Leistungszahl auf dem Bildschirm. „Keine Glättung“ zeigt Rohwerte; „3 Sekunden“ und „10 Sekunden“ beruhigen sie bei Antritten und kurzen Einbrüchen.</translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation>Markante Punkte anzeigen</translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation>Zeigt benannte Wegpunkte (Gipfel, Ortsschilder, Sprintabschnitte) während der Fahrt als Markierungen entlang des Höhenprofils.</translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation>Leistungswerte nach Zonen einfärben</translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation>Leistungswert in der Anzeige in der Farbe deiner Leistungszone darstellen</translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation>Optionen für die Videofläche</translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation>Modus der Videofläche</translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation>Wähle, ob das Video den Bildschirm füllt (die Ränder werden bei Bedarf abgeschnitten) oder ob das ganze Video mit schwarzen Balken angezeigt wird.</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation>Ganzes Video zeigen</translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation>Kartenoptionen</translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation>Strecke auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation>Zeichnet die gesamte Strecke als rote Linie auf die Minikarte während der Fahrt, damit du die Straße vor dir siehst und wie sie zurückführt.</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation>Wie groß die Streckenkarte auf dem Fahrbildschirm ist. Größere Karten zeigen mehr von der Umgebung. Du kannst sie auch während der Fahrt über das Rechtsklickmenü ändern.</translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation>Fahrtoptionen</translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation>Aufwärmen vor der Fahrt</translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation>Fügt zu Beginn jeder Fahrt eine kurze Aufwärmphase hinzu – ein paar Minuten bei geringem Widerstand, bevor die eigentliche Strecke beginnt.</translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation>Aufwärmen und Ausfahren in TCX
und Uploads zu Drittanbietern einschließen</translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation>An: Deine Fahrtdateien und Uploads enthalten Aufwärmen und Ausfahren. Aus: nur die Strecke selbst.</translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation>Bei Rundkursen mehrere Runden fahren</translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation>An: „Mehrere Runden“ ist bei Rundkursen in der Fahrtvorbereitung schon eingeschaltet.</translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation>Workout-Anzeige</translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation>Pieptöne vor Intervallwechseln abspielen</translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation>Wenn aktiviert, ertönen Pieptöne, sobald ein Intervallwechsel bevorsteht</translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation>Liste der kommenden Intervalle anzeigen</translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation>Wenn aktiviert, wird oben links auf dem Bildschirm eine Liste der kommenden Intervalle angezeigt</translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation>Gewichtseinstellungen</translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation>Fahrergewicht</translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation>Gewicht Rennrad</translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation>Gewicht Gravelbike</translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation>Gewicht Mountainbike</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>FTP-Einstellungen</translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation>Deine FTP wird verwendet, um Fahrzeiten zu schätzen. Velorinox ermittelt sie aus deinen Fahrten, oder du gibst unten deine eigene &lt;i&gt;Functional Threshold Power&lt;/i&gt; ein.</translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation> Aus bisherigen Fahrten auf Velorinox ermittelter FTP-Wert</translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation>FTP-Wert überschreiben  ⓘ</translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation>Ersetzt die FTP (Functional Threshold Power) aus deinem Velorinox-Profil durch einen eigenen Wert. Praktisch, wenn dein letztes Testergebnis noch nicht synchronisiert ist oder du eine bestimmte Belastung anpeilen willst.</translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation>Coach-Einstellungen</translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation>Steigungsabhängige Leistung des Coachs</translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation>Bei einem Wert über 0 passt sich die eingestellte Leistung deines Coachs an die aktuelle Steigung an. Beispiel: Ist dein Coach auf 100W eingestellt und der Faktor beträgt 2,5, wird die Leistung des Coachs bei 5% Steigung zu 112,5W (100W + 2,5 × 5%); bei -8% Gefälle wird sie zu 80W (100W − 2,5 × 8%).</translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation>Sensorkonfiguration</translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation>-- Keine Konfiguration festgelegt --</translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation>Neue Konfiguration erstellen (ANT+ / BLE)…</translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation>Öffnet den Dialog zum Koppeln der Sensoren. Sucht beim Öffnen automatisch nach BLE-Geräten und lässt dich ANT+- und Bluetooth-Sensoren in einem einzigen gespeicherten Profil koppeln, das deine Fahrten verwenden.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Konfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation>Konfiguration löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation>Diesen Sensor aus der Konfiguration entfernen. Du kannst ihn jederzeit wieder koppeln.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Smart Trainer</translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation>ANT+-Kanalgruppe (für Fortgeschrittene – nur bei Installationen auf mehreren PCs relevant)</translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation>Gib jedem Computer eine eigene Kanalgruppe, um ANT+-Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation>Nur relevant, wenn du mehrere Velorinox-Installationen am selben Ort (z. B. zwei Trainer im selben Fitnessstudio) auf verschiedenen Computern betreibst. Wenn du nur an einem PC fährst, lass dies auf Standard.</translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation>BLE-Suche testen…</translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation>Diagnosewerkzeug: sucht nach BLE-Geräten und zeigt ihre Rohdaten. Um Sensoren zum Fahren zu koppeln, nutze oben „Neue Konfiguration erstellen (ANT+ / BLE)…“.</translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation>Einstellungen für den SIM-Modus</translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation>Diese Einstellungen ändern den Widerstand deines Trainers im SIM-Modus, wenn er die Anstiege und Abfahrten der Straße simuliert. Auf deine Geschwindigkeit haben sie keinen Einfluss.</translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation>Maximale Steigung</translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation>Begrenzt die maximale Steigung, die an deinen Smart Trainer gesendet wird. Verringere den Wert, wenn dein Trainer an steilen Anstiegen blockiert oder Mühe hat. Bereich 0–25%; Standard 25% (keine Begrenzung).</translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation>Maximales Gefälle</translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation>Begrenzt das Gefälle, das an deinen Trainer gesendet wird. Bei −25% (Standard) wird die volle Entlastung in der Abfahrt übertragen; schiebe den Regler Richtung 0%, um den Widerstandsabfall bergab zu verringern. Bereich −25–0%.</translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation>Trainer-Schwierigkeit: Unter 100% fühlen sich Anstiege leichter an und Abfahrten haben mehr Widerstand.</translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation>Skaliert alle Steigungen nach oben oder unten. Bei 100% entspricht der Trainer der tatsächlichen Steigung der Straße. 50% macht jeden Anstieg halb so steil; 150% bringt 50% mehr Widerstand. Bereich 0–150%, Standard 100%.</translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation>Einstellungen für den ERG-Modus</translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation>Legt deine Zielleistung im ERG-Modus fest. Drücke während der Fahrt E, um ERG ein- oder auszuschalten. Standardmäßig liegt das Ziel bei 80% deiner FTP.</translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation>Aus der FTP abgeleitete Zielleistung</translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation>Zielleistung überschreiben  ⓘ</translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation>Startet den ERG-Modus mit dieser Leistung statt mit 80% deiner FTP.</translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation>Tacx Neo Road Feel</translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation>Tacx Road Feel bildet das Gefühl verschiedener Straßenbeläge nach. Es funktioniert nur mit Tacx-Neo-Trainern und -Bikes.</translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation>Tacx Neo Road Feel aktivieren, wenn verfügbar  ⓘ</translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation>Aktiviert bei verbundenem Tacx-Neo-Trainer ein Vibrationsfeedback für den Straßenbelag – der Motor simuliert Kopfsteinpflaster, Schotter und Asphalt. Deaktiviere es, wenn dich die Vibrationen ablenken.</translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation>Bike Studio</translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation>Wattbike-Airbrake-Anzeige einblenden</translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation>Zeigt während der Fahrt eine Anzeige für die Position der Luftbremse, wenn ein Wattbike verbunden ist, damit du die richtige Widerstandseinstellung findest.</translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation>Höhenkorrektur</translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation>Wohnst du in der Höhe? Dünnere Luft senkt die Leistung, die du halten kannst. Stelle hier einen Prozentsatz ein; er wird bei der Berechnung deiner Geschwindigkeit zu deiner Leistung addiert, sodass deine Geschwindigkeit der auf Meereshöhe entspricht. Hintergründe findest du bei &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Korrektur:</translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation>4K-UHD-Video  ⓘ</translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation>1080P-HD-Video  ⓘ</translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation>720P-HD-Video  ⓘ</translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation>Beste Bildqualität. Erfordert eine schnelle Internetverbindung (≈16 Mbit/s) und eine GPU, die 4K dekodieren kann.</translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation>Gute Qualität für die meisten Breitbandverbindungen (≈8 Mbit/s). Für die meisten Nutzer empfohlen.</translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation>Option mit der geringsten Bandbreite (≈4 Mbit/s). Geeignet für langsamere Verbindungen oder ältere Hardware.</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web-Videos</translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation>Einstellungen für Web-Fahrten automatisch ermitteln</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Test starten…</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Download-Region</translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation>Serverregion für Video-Downloads. Wähle die Region, die dir am nächsten liegt, für die schnellsten Downloads.</translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation>Qualitätsoptionen</translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation>Download-Ort für Videodateien</translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation>Download-Ort ändern</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>Lokale Videos</translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation>Um eigene Videos hinzuzufügen, kopiere die Videodateien (.mp4/.avi) und ihre Steuerdateien in einen der Ordner unten. Steuerdateien können GPX (.gpx), CycleOps Virtual Training (.xml) oder Tacx Fortius (.rlv/.pgmf) sein.</translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation>Videoordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
</context>
<context>
    <name>ShellNotice</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation>Echte Straßen für deinen Smart Trainer.</translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation>© %1 Velorin Motion Labs. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>StaleSensors</name>
    <message>
        <source>Power meter</source>
        <translation>Powermeter</translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation>Smart Trainer</translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation>Herzfrequenzmesser</translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation>Geschwindigkeits- und Trittfrequenzsensor</translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation>Trittfrequenzsensor</translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation>Geschwindigkeitssensor</translation>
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
        <translation>Nutzungsbedingungen prüfen</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation>Ich lehne ab</translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation>Noch einmal überlegen</translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation>Wirklich ablehnen?</translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation>Wenn du diese Nutzungsbedingungen ablehnst, kannst du Velorinox nicht verwenden</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Konto deaktiviert</translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation>Das Konto mit der E-Mail-Adresse %1 ist deaktiviert.</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Anmeldung nicht erfolgreich</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Mit dem Konto mit der E-Mail-Adresse %1 ist keine Anmeldung möglich.&lt;br&gt;Details findest du unter %2</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Konto unbekannt</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Das Konto mit der E-Mail-Adresse %1 ist unbekannt.&lt;br&gt;Bitte erstelle ein Konto auf %2</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Fehler bei der Authentifizierung</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Bei der Authentifizierung ist ein Fehler aufgetreten.&lt;br&gt;Bitte prüfe deine Internetverbindung.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Bei der Authentifizierung ist ein Fehler aufgetreten.&lt;br&gt;Bitte prüfe deine Internetverbindung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation>Ohne Authentifizierung kannst du Velorinox nicht verwenden.&lt;br&gt;Erneut versuchen?</translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation>Dein Konto wird überprüft…</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation>Das Konto mit der E-Mail-Adresse %1 ist unbekannt.&lt;br&gt;Bitte erstelle ein Konto auf %2.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation>Die Anmeldung ist fehlgeschlagen.&lt;br&gt;Details findest du unter %1</translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation>Anmeldung nicht möglich. Bitte prüfe deine Internetverbindung. Drücke OK, um es erneut zu prüfen, oder Abbrechen, um fortzufahren und offline weiterzumachen.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation>Fahrtenkatalog wird geladen…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation>Die Fahrtenliste konnte nicht heruntergeladen werden. Drücke OK, um es erneut zu versuchen, oder Abbrechen, um offline weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation>Epische Fahrt</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Riesige Fahrt</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Große Fahrt</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Solide Fahrt</translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Kurze Fahrt</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Königlich</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Unsterblich</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transzendent</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Ewig</translation>
    </message>
    <message>
        <source>Rider level: %1</source>
        <translation>Fahrerlevel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Ringe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation>%1 bis zum nächsten Stern</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Ring</numerusform>
            <numerusform>+%1 Ringe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation>Ich stimme diesen Nutzungsbedingungen zu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Screenshot wird geladen</translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation>Screenshot konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>TimeDialItem</name>
    <message>
        <source>Q</source>
        <extracomment>The time above is the whole ride queue&apos;s; about three characters fit.</extracomment>
        <translation>Σ</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>In a workout ride: the workout&apos;s time left; about four characters fit.</extracomment>
        <translation>REST</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation>RUNDE</translation>
    </message>
</context>
<context>
    <name>TrainingDayPicker</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>TrainingPage</name>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 % ridden</source>
        <translation>%1 % gefahren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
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
        <translation>Überspringen aufheben</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Draußen erledigt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Fahrt wählen</translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation>Dein Plan · Woche %1</translation>
    </message>
    <message>
        <source>View plan</source>
        <translation>Plan ansehen</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation>Workouts richten sich nach deiner FTP: %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mein Plan</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Workouts</translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation>Training konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation>Du hast %1 abgeschlossen!</translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation>Wähle deinen nächsten Plan</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Heute · %1</translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation>Nächste · %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation>Härteste Belastung · %1% FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Woche %1 von %2</translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation>Planeinstellungen</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Über diesen Plan</translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation>Plan verlassen</translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation>Diesen Plan verlassen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Nächste: %1 · %2</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Alle Pläne</translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation>Trainingspläne sind unterwegs.</translation>
    </message>
    <message>
        <source>Training days</source>
        <translation>Trainingstage</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Wenn du eine Einheit verpasst</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Weitermachen</translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation>Der Plan behält seine Termine und endet pünktlich.</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Jede Einheit behalten</translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation>Verpasste Einheiten werden auf deine nächsten Trainingstage verschoben.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 von %n Einheit erledigt</numerusform>
            <numerusform>%1 von %n Einheiten erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n verpasst</numerusform>
            <numerusform>%n verpasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 von %n Einheit erledigt. Starke Leistung – bereit für den nächsten?</numerusform>
            <numerusform>%1 von %n Einheiten erledigt. Starke Leistung – bereit für den nächsten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 Fahrt / Woche</numerusform>
            <numerusform>%1 Fahrten / Woche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Wähle mindestens %n. Neue Tage verschieben deine kommenden Einheiten, ab heute.</numerusform>
            <numerusform>Wähle mindestens %n. Neue Tage verschieben deine kommenden Einheiten, ab heute.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 von %n erledigt</numerusform>
            <numerusform>%1 von %n erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n Fahrt</numerusform>
            <numerusform>%n Fahrten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to scale workouts to your FTP.</source>
        <translation>Melde dich an, damit sich die Workouts nach deiner FTP richten.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation>Du folgst diesem Plan.</translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation>Du folgst %1. Ein Plan zur selben Zeit hält die Belastung im richtigen Maß – schließe ihn ab oder verlasse ihn unter Mein Plan, um diesen zu starten.</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mein Plan</translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation>Diesen Plan starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Wenn du eine Einheit verpasst</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Weitermachen</translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation>Endet pünktlich</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Jede Einheit behalten</translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation>Wird auf deinen nächsten Trainingstag verschoben</translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation>Plan starten</translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation>Trainingspläne</translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation>Dieser Plan konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation>Fahrten / Woche</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Per week</source>
        <translation>Pro Woche</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Workouts</translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation>Wochenbelastung (TSS)</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>W%1</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Woche für Woche</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Trainingstage · wähle mindestens %n</numerusform>
            <numerusform>Trainingstage · wähle mindestens %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation>Fahrt wählen</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation>Überschrift klicken: sortieren · Workout doppelklicken: Fahrt wählen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Search workouts</source>
        <translation>Workouts durchsuchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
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
        <translation>Meine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation>Zeit, TSS, IF</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation>Intensität (IF)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation>Lege deine eigenen .zwo-, .erg- oder .mrc-Dateien in %1 ab, dann erscheinen sie hier.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IF</source>
        <translation>IF</translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation>Workouts werden geladen…</translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation>Keine passenden Workouts.</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 von %3</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Pro Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Von %1</translation>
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
        <translation>Wähle ein Workout, um seine Details zu sehen.</translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation>Alle Workouts</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Härteste Belastung</translation>
    </message>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n Workout</numerusform>
            <numerusform>%n Workouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 Workout</numerusform>
            <numerusform>%1 Workouts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnopenedLinkNotice</name>
    <message>
        <source>Your web browser could not be opened. Open this address in a web browser on this computer:</source>
        <translation>Dein Webbrowser konnte nicht geöffnet werden. Öffne diese Adresse in einem Webbrowser auf diesem Computer:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. You can find it here:</source>
        <translation>Der Ordner konnte nicht in einem Dateimanager geöffnet werden. Du findest ihn hier:</translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Geschätzte Fahrzeit</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Neue Strecke erstellen</translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation>Strecke entfernen</translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation>Über diese Fahrt</translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation>Vorschau im Browser zeigen</translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation>Herunterladen, um ohne Streaming zu fahren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation>Fahrt auswählen</translation>
    </message>
    <message>
        <source>No ride selected</source>
        <translation>Keine Fahrt ausgewählt</translation>
    </message>
    <message>
        <source>Choose a ride in the list to see its picture, figures and courses here.</source>
        <translation>Wähle eine Fahrt in der Liste, um hier ihr Bild, ihre Werte und Strecken zu sehen.</translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation>Wähle ein Workout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation>Workout wählen</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation>Überschrift klicken: sortieren · Workout doppelklicken: auswählen</translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation>Das Workout ist pausiert, tritt in die Pedale, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation>NÄCHSTES INT</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation>INT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation>%1 VON %2</translation>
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
        <translation>Freie Fahrt  ·  noch %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation>Als Nächstes: %1 freie Fahrt</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Als Nächstes: %1 bei %2</translation>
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
        <translation>Staging-Server verwenden</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>Im Fenster starten</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Absichtlich abstürzen (testet den Crash-Handler)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Bereits gestartet</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>Velorinox läuft bereits in einer anderen Instanz!</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation>Bluetooth-Zugriff verweigert. Öffne Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Bluetooth, aktiviere Velorinox und versuche es dann erneut.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation>Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>ungültiger Parameter</translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation>Steuerung nicht erlaubt</translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation>unbekanntes Ergebnis %1</translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation>Fitness Machine Service konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation>Das Gerät bietet keinen Fitness Machine Service (0x1826) an.</translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation>Characteristic „Indoor Bike Data“ (0x2AD2) fehlt.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation>Dein Herzfrequenzgurt</translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation>Dein Powermeter</translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation>Dein Geschwindigkeits-/Trittfrequenzsensor</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation>Dienst konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation>Das Gerät bietet den Dienst %1 nicht an.</translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation>Mess-Characteristic %1 fehlt.</translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation>CCCD-Deskriptor fehlt.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation>Der Tacx-FE-C-Dienst konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation>Das Gerät bietet den Tacx-FE-C-Dienst (6e40fec1) nicht an.</translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation>Keine beschreibbare Tacx-FE-C-Steuer-Characteristic (fec2/fec3).</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation>Als anderer Benutzer anmelden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation>Keine virtuelle Leistung nötig, da ein Leistungssensor gekoppelt ist.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation>  (Tacx Road Feel)</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. Plug one in and open this dialog again, or ride with Fixed Power.</source>
        <translation>Dieser Computer hat weder einen ANT+-USB-Stick noch einen Bluetooth-Adapter, daher kann kein Sensor gefunden werden. Stecke einen ein und öffne diesen Dialog erneut, oder fahre mit fester Leistung.</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>This name belongs to a configuration this account can&apos;t use. Choose another name.</source>
        <translation>Dieser Name gehört zu einer Konfiguration, die dieses Konto nicht nutzen kann. Wähle einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation>Fitness-Sensoren</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation>Geschwindigkeit &amp; Trittfrequenz</translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation>Smart Trainer (FTMS)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Suchfehler: %1</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Getrennt.</translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation>Sensorfehler: %1</translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation>Verbunden – warte auf HF-Benachrichtigungen…</translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation>Verbunden – warte auf Leistungs-Benachrichtigungen…</translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation>Verbunden – warte auf CSC-Benachrichtigungen…</translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation>Verbunden – FTMS-Characteristics abonniert.</translation>
    </message>
    <message>
        <source>Connected — subscribing to FTMS characteristics…</source>
        <translation>Verbunden – FTMS-Characteristics werden abonniert…</translation>
    </message>
    <message>
        <source>Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.</source>
        <translation>Verbunden – aber der Trainer hat das Abonnement seiner FTMS-Characteristics abgelehnt, daher kommen seine Werte womöglich nicht an.</translation>
    </message>
    <message>
        <source>Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.</source>
        <translation>Verbunden – dieser Trainer hat keinen FTMS-Kontrollpunkt und nimmt daher weder Zielleistung noch Steigung noch Stopp an.</translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation>Trainersteuerung erteilt – ERG-/SIM-Befehle werden jetzt wirksam.</translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation>Trainersteuerung verweigert: %1</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation>„%1“ ist bereits über deine aktive Sensorkonfiguration verbunden, und Bluetooth LE erlaubt nur eine Verbindung pro Gerät. Um es hier zu testen, wechsle unter Einstellungen → Sensoren zu einer Konfiguration ohne dieses Gerät und öffne diesen Dialog dann erneut.</translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation>Der Sensortyp des gewählten Geräts lässt sich nicht bestimmen. Wähle stattdessen einen bestimmten Typ.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation>Drücke zuerst „Steuerung anfordern“ – der Trainer muss die Steuerung freigeben, bevor die ERG-Zielleistung wirkt.</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation>Drücke zuerst „Steuerung anfordern“ – der Trainer muss die Steuerung freigeben, bevor die SIM-Steigung wirkt.</translation>
    </message>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Suche beendet – %n Gerät.</numerusform>
            <numerusform>Suche beendet – %n Geräte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Name der Fahrt</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Fahrzeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Beliebtheit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>All rides</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation>Meine Lieblingsfahrten</translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation>Meine geplanten Fahrten</translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation>Noch nicht absolvierte Fahrten</translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation>Absolvierte Fahrten</translation>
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
        <translation>Der Velorinox-Server ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 @ %2 kb/s&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 @ %2 kbit/s&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be measured&lt;/b&gt; — check your internet connection and run the test again.</source>
        <translation>&lt;b&gt;Konnte nicht gemessen werden&lt;/b&gt; – prüfe deine Internetverbindung und führe den Test erneut aus.</translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation>Testdatei wird heruntergeladen</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test läuft</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation>Aus (keine Karte)</translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation>Outdoor-Karte</translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Noch keine Sensorkonfigurationen. Klicke oben auf &lt;b&gt;Sensoren konfigurieren&lt;/b&gt; oder überspringe diesen Schritt (du kannst Sensoren jederzeit später unter Einstellungen → Sensoren einrichten).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Gespeicherte Konfigurationen:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;Nach dem Assistenten kannst du sie unter Einstellungen → Sensoren bearbeiten oder weitere hinzufügen.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Aktuelle Einstellungen:&lt;/b&gt;&lt;br/&gt;Download-Region: %1&lt;br/&gt;Videoqualität: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Klicke oben auf &lt;b&gt;Test starten&lt;/b&gt;, um die optimalen Einstellungen automatisch zu ermitteln, oder überspringe den Schritt, um diese Werte zu behalten.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation>Protokolle werden hochgeladen…</translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation>Protokolle werden hochgeladen… %1%</translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation>Protokolle hochgeladen – deine Problembeschreibung wurde mitgeschickt.
</translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation>Protokolle werden in Datei gespeichert…</translation>
    </message>
    <message>
        <source>Your problem description could not be sent with them.</source>
        <translation>Deine Problembeschreibung konnte nicht mitgeschickt werden.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation>Mit Strava verbunden – deine Aktivitäten werden automatisch auf %1 hochgeladen.</translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation>Verbinde dich mit Strava, damit deine Aktivitäten automatisch auf %1 hochgeladen werden.</translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation>Mit TrainingPeaks verbunden – deine Aktivitäten werden automatisch auf %1 hochgeladen.</translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation>Verbinde dich mit TrainingPeaks, damit deine Aktivitäten automatisch auf %1 hochgeladen werden.</translation>
    </message>
    <message>
        <source>Sign in first: your API key is saved with your Velorinox account. Nothing was saved.</source>
        <translation>Melde dich zuerst an: Dein API-Schlüssel wird mit deinem Velorinox-Konto gespeichert. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The API key could not be stored on this computer, so nothing was saved. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then save again.</source>
        <translation>Der API-Schlüssel konnte auf diesem Computer nicht gespeichert werden, daher wurde nichts gespeichert. Prüfe, ob der Schlüsselbund entsperrt ist und der Einstellungsordner von Velorinox beschreibbar ist, und speichere dann erneut.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation>

Hinweis: Die Datei enthält keine Distanzangaben.</translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation>Keine Datei für diese Fahrt und Strecke</translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation>Diese Datei wurde nicht auf dieser Fahrt und Strecke aufgezeichnet. Velorinox kann sie nicht verwenden.%1</translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation>Doppelte Aktivität</translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation>Diese Datei enthält eine Aktivität, die bereits in deiner Datenbank gespeichert ist.</translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation>Unbekannter Fahrer</translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation>Aktivität nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation>Velorinox konnte diese Aktivität nicht speichern. Der Fahrername gehört vielleicht schon einem Fahrer auf diesem Computer, etwa deinem eigenen Konto: Ändere den Namen und drücke erneut auf OK.</translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation>Aktivität hinzugefügt</translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation>Die Aktivität wurde hinzugefügt und kann als Gegner verwendet werden</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation>Kein ANT-USB-Stick gefunden</translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation>Velorinox konnte keinen ANT-USB-Stick finden. Velorinox benötigt einen ANT-USB-Stick, um zu funktionieren.</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Konto deaktiviert</translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation>Das Konto mit der E-Mail-Adresse %1 wurde deaktiviert.&lt;br&gt;Details findest du unter %2</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Anmeldung nicht erfolgreich</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Mit dem Konto mit der E-Mail-Adresse %1 ist keine Anmeldung möglich.&lt;br&gt;Details findest du unter %2</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Konto unbekannt</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Das Konto mit der E-Mail-Adresse %1 ist unbekannt.&lt;br&gt;Bitte erstelle ein Konto auf %2</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Bei der Authentifizierung ist ein Fehler aufgetreten.&lt;br&gt;Bitte prüfe deine Internetverbindung.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Bei der Authentifizierung ist ein Fehler aufgetreten.&lt;br&gt;Bitte prüfe deine Internetverbindung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Fehler bei der Authentifizierung</translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation>Sensorkonfiguration entfernen?</translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation>Die Sensorkonfiguration %1 wird entfernt.
Bist du sicher?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation>Verbindung zu Strava trennen</translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation>Verbindung zu Strava trennen?&lt;br&gt;Deine Fahrten werden dann nicht mehr zu Strava hochgeladen.</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation>Verbindung zu TrainingPeaks trennen</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation>Verbindung zu TrainingPeaks trennen?&lt;br&gt;Deine Fahrten werden dann nicht mehr zu TrainingPeaks hochgeladen.</translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation>Verbindung zu Intervals.icu trennen</translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation>Deinen gespeicherten Intervals.icu-API-Schlüssel löschen?&lt;br&gt;Fahrten werden dann nicht mehr zu Intervals.icu hochgeladen.</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Sprachwechsel</translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation>Die neue Sprache wird beim nächsten Start von Velorinox wirksam.</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Protokolle hochladen</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation>Benutzerkonto konnte nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation>Ordner kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation>Der Ordner ist bereits als Videoordner eingerichtet</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation>Die Änderung der ANT-Kanalgruppe wird erst nach einem Neustart der Anwendung wirksam.</translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation>Verbindung mit Strava nicht möglich</translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation>Mit Strava verbunden</translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation>Velorinox ist jetzt mit Strava verbunden.&lt;br&gt;Fahrten werden nach dem Speichern zu Strava hochgeladen.</translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation>Verbindung mit TrainingPeaks nicht möglich</translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation>Mit TrainingPeaks verbunden</translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation>Velorinox ist jetzt mit TrainingPeaks verbunden.&lt;br&gt;Fahrten werden nach dem Speichern zu TrainingPeaks hochgeladen.</translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation>RLV-Ordner öffnen</translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation>Download-Ort auswählen</translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation>Ordner für Fahrtdateien wählen</translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation>Schreiben in den Ordner nicht möglich</translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden. Bitte wähle einen anderen Ordner oder passe die Berechtigungen an.</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Protokolle speichern</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.

They apply until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save them.</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden.

Sie gelten, bis Velorinox geschlossen wird. Stelle sicher, dass diese Datei und ihr Ordner beschreibbar sind, und öffne und verlasse die Einstellungen dann erneut, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Deine Sensorkonfiguration konnte nicht in %1 gespeichert werden.

Sie gilt, bis Velorinox geschlossen wird. Stelle sicher, dass diese Datei und ihr Ordner beschreibbar sind, und öffne und verlasse die Einstellungen dann erneut, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Sensorkonfiguration nicht gespeichert</translation>
    </message>
    <message>
        <source>Sign out from %1?

This computer then forgets your rider profile: your weights, your trainer settings and the services you connected. You can sign back in at any time.</source>
        <translation>Von %1 abmelden?

Dieser Computer vergisst dann dein Fahrerprofil: deine Gewichte, deine Trainer-Einstellungen und die verbundenen Dienste. Du kannst dich jederzeit wieder anmelden.</translation>
    </message>
    <message>
        <source>Velorinox could not remove the connection from this computer, so nothing was disconnected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then disconnect again.</source>
        <translation>Velorinox konnte die Verbindung auf diesem Computer nicht entfernen, daher wurde nichts getrennt. Prüfe, ob der Schlüsselbund entsperrt ist und der Einstellungsordner von Velorinox beschreibbar ist, und trenne die Verbindung dann erneut.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::QueueBuilderBackend</name>
    <message>
        <source>This ride cannot be queued: its video or its distance data is missing.</source>
        <translation>Diese Fahrt kann nicht in die Warteschlange: Ihr Video oder ihre Distanzdaten fehlen.</translation>
    </message>
    <message>
        <source>%1 cannot be queued: its video or its distance data is missing.</source>
        <translation>%1 kann nicht in die Warteschlange: Das Video oder die Distanzdaten fehlen.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation>Auswählen, um mehrere Runden der Strecke zu fahren</translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation>Die Fahrt ist kein Rundkurs</translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation>Workout im ERG-Modus auswählen</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Kein Workout ausgewählt</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Erstellt von %1</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Download läuft</translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation>%1 wird noch heruntergeladen. Warte, bis der Download fertig ist, oder geh zurück und pausiere oder lösche den Download.</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Fahrt starten</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation>Über dem Video</translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation>Unter dem Video</translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation>Voll – alle Messwerte</translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation>Das Wichtigste – Zeit, Herzfrequenz, Leistung, Geschwindigkeit</translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation>Training – Zeit, Herzfrequenz, Trittfrequenz, Leistung, L/R-Balance</translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation>Route – Zeit, Leistung, Geschwindigkeit, Distanz, Steigung</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation>20% – Sehr leicht</translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation>40% – Leicht</translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation>60% – Mittel</translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation>80% – Kräftig</translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation>100% – Deckend</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Höhenmeter</translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation>Aktuelle Höhe</translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation>Keine Glättung</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RiderProfilePaneBackend</name>
    <message>
        <source>no adjustment</source>
        <translation>keine Anpassung</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation>Steigungsfaktor: %1-fach</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation>Steigungsfaktor: %1-fach</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Alternative 1</source>
        <translation>Alternative 1</translation>
    </message>
    <message>
        <source>Alternative 2</source>
        <translation>Alternative 2</translation>
    </message>
    <message>
        <source>No power measurement. Power fixed to %1 watts.
Road Speed is calculated using this power.</source>
        <translation>Keine Leistungsmessung. Leistung fest auf %1 Watt.
Die Geschwindigkeit auf der Straße wird aus dieser Leistung berechnet.</translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation>Leistung wird mit Powermeter oder Smart Trainer gemessen.
Die Geschwindigkeit auf der Straße wird aus dieser Leistung berechnet.</translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation>Die Leistung wird aus deinem Geschwindigkeitssensor und der Leistungskurve des Trainers geschätzt.
Die Geschwindigkeit auf der Straße wird aus dieser Leistung berechnet.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 – %2 – hat sich bei der letzten Fahrt (%n) nicht verbunden, deine anderen Sensoren schon. Velorinox sucht bei jeder Fahrt weiter danach.</numerusform>
            <numerusform>%1 – %2 – hat sich bei den letzten %n Fahrten nicht verbunden, deine anderen Sensoren schon. Velorinox sucht bei jeder Fahrt weiter danach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation>Upload wiederholen</translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation>Einige Aktivitäten konnten noch immer nicht hochgeladen werden. Deine Fahrten sind lokal gespeichert und werden beim nächsten Start von Velorinox automatisch erneut versucht. Falls ein Dienst weiterhin nicht erreichbar ist, prüfe unter %1, ob er noch verbunden ist.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Einstellungen → Integrationen</translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation>Alle ausstehenden Aktivitäten wurden erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>No ride is waiting for an upload any more.</source>
        <translation>Keine Fahrt wartet mehr auf einen Upload.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation>Der Kartenkachel-Dienst hat die Karte verweigert (%1)</translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation>Es konnte keine Kartenkachel geladen werden (%1)</translation>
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
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Morgen, %1</translation>
    </message>
    <message>
        <source>this workout</source>
        <translation>dieses Workout</translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation>Draußen erledigt?</translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; als erledigt markieren?</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation>Nutze das nur, wenn du das Workout außerhalb von Velorinox gefahren bist. Es zählt als absolviert und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation>Velorinox ist nicht erreichbar – bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation>Du folgst bereits einem Plan – siehe Mein Plan.</translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation>Das hat nicht geklappt – prüfe deine Auswahl und versuche es erneut.</translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation>Diese Einheit kann nicht mehr geändert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 Fahrt · %2 · TSS %3</numerusform>
            <numerusform>%1 Fahrten · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Wähle mindestens %n Trainingstag – die umfangreichste Woche hat %n Fahrt.</numerusform>
            <numerusform>Wähle mindestens %n Trainingstage – die umfangreichste Woche hat %n Fahrten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Wähle mindestens %n Trainingstag – eine kommende Woche hat %n Fahrt.</numerusform>
            <numerusform>Wähle mindestens %n Trainingstage – eine kommende Woche hat %n Fahrten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation>Eigene Strecke entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation>Möchtest du die eigene Strecke &lt;i&gt;%1&lt;/i&gt; wirklich entfernen?</translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation>Heruntergeladen, mit dir geteilt</translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation>Geteilt, nicht vollständig</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation>Eine andere Videodatei wird gerade heruntergeladen</translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation>Videodatei herunterladen, um beim Fahren kein Video streamen zu müssen</translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation>Diese Videodatei wird mit dir geteilt. Sie sollte vom Eigentümer gelöscht werden</translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation>Heruntergeladenes Video löschen, um Speicherplatz auf dem Computer freizugeben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation>Download läuft bereits</translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation>Wird bereits heruntergeladen: &lt;b&gt;%1&lt;/b&gt;. Warte, bis ein Download fertig ist, oder pausiere bzw. lösche zuerst einen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation>Deine Downloads konnten nicht geprüft werden</translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation>Velorinox konnte deine Download-Liste nicht vom Server laden, daher wurde der Download nicht gestartet. Es wird gerade erneut versucht: Warte einen Moment und klicke dann noch einmal auf Herunterladen. Wenn das immer wieder passiert, prüfe deine Verbindung oder starte Velorinox neu.</translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation>Maximale Anzahl an Downloads erreicht</translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation>Heruntergeladenes Video löschen</translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation>Das heruntergeladene Video löschen? Du kannst diese Fahrt weiterhin streamen oder erneut herunterladen.</translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation>Videodatei zu groß</translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation>Es ist nicht genug Speicherplatz vorhanden, um %1 herunterzuladen.&lt;br&gt;Benötigt werden %2 MB, frei sind aber nur %3 MB.</translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation>Der Download von %1 wurde abgebrochen.&lt;br&gt;%2&lt;br&gt;Du kannst den Download auf der Seite der Fahrt erneut starten.</translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation>Download kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation>Der Download kann nicht entfernt werden, bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation>%1% – noch %2</translation>
    </message>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Dein Konto kann bis zu %n heruntergeladene Fahrt behalten. Lösche eine davon, um eine weitere herunterzuladen:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Dein Konto kann bis zu %n heruntergeladene Fahrten behalten. Lösche eine davon, um eine weitere herunterzuladen:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation>Vorab-Download ist für dein Benutzerkonto deaktiviert</translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation>Eine Fahrt wird noch heruntergeladen. Warte, bis sie fertig ist (oder brich sie ab), und ändere dann den Speicherort.</translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation>Deine heruntergeladenen Fahrten werden an den neuen Speicherort verschoben…</translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation>Der Download-Ort kann gerade nicht geändert werden (eine Fahrt oder ein Download ist aktiv). Versuche es später erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Download-Ort geändert. %n heruntergeladene Fahrt verschoben.</numerusform>
            <numerusform>Download-Ort geändert. %n heruntergeladene Fahrten verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation>Download-Ort geändert.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation>Erstellt von %1</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Aktuelle Distanz</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n deiner Fahrten schließen nahtlos aneinander an, daher fährst du sie als eine durchgehende Route.</numerusform>
            <numerusform>%n deiner Fahrten schließen nahtlos aneinander an, daher fährst du sie als eine durchgehende Route.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n deiner Fahrten schließen in mehreren Gruppen nahtlos aneinander an, daher fährst du jede Gruppe als eine durchgehende Route.</numerusform>
            <numerusform>%n deiner Fahrten schließen in mehreren Gruppen nahtlos aneinander an, daher fährst du jede Gruppe als eine durchgehende Route.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation>Jede Gruppe als EINE Aktivität bei Strava, TrainingPeaks und intervals.icu speichern?</translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation>So oder so wird jede Fahrt einzeln bei Velorinox gespeichert, deine Ergebnisse und Platzierungen in der Bestenliste bleiben also unverändert.</translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation>Aneinander anschließende Fahrten</translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation>Abschnitt %1 von %2</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation>Deine Fahrt wird gespeichert...</translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation>Beenden, während ein Vorab-Download läuft</translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation>Du lädst gerade Videos herunter für:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Möchtest du wirklich beenden?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::network::ThirdPartyUploadClient</name>
    <message>
        <source>Sign in to Velorinox first: the connection is kept with your account. Nothing was connected.</source>
        <translation>Melde dich zuerst bei Velorinox an: Die Verbindung wird mit deinem Konto gespeichert. Es wurde nichts verbunden.</translation>
    </message>
    <message>
        <source>Velorinox could not store the connection on this computer, so nothing was connected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then connect again.</source>
        <translation>Velorinox konnte die Verbindung auf diesem Computer nicht speichern, daher wurde nichts verbunden. Prüfe, ob der Schlüsselbund entsperrt ist und der Einstellungsordner von Velorinox beschreibbar ist, und verbinde dich dann erneut.</translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation>Noch %1%2, noch %3%4 bergauf, nächster %5 %6%</translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation>Noch %1%2, noch %3%4 bergauf, Ø Steigung %6%</translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation>Schnellste Runde</translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation>Nicht authentifiziert</translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation>Velorin ist im Offline-Modus. Bitte starte neu und authentifiziere dich.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Einstellungen → Sensoren</translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation>Keine Sensoren eingerichtet</translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation>Öffne %1 und klicke auf &lt;b&gt;Neue Konfiguration erstellen (ANT+ / BLE)…&lt;/b&gt;, um deinen Trainer und deine Sensoren einzurichten.</translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation>Dein Trainer (ANT+ %1)</translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation>Abschnitt abgeschlossen</translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation>Abschnitt %1 von %2 abgeschlossen</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation>Speichere diesen Abschnitt und fahre den nächsten, speichere ihn und beende die Warteschlange oder verwirf diesen Abschnitt.</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation>Speichern und Warteschlange beenden</translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation>Verwerfen und Warteschlange beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation>Das ist der letzte Abschnitt der Warteschlange.</translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation>Verwerfen und beenden</translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation>Warteschlange beenden?</translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation>Du bist mitten in diesem Abschnitt.</translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation>Ø %1 W</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>You signed out of Velorinox. Click &lt;b&gt;Sign In&lt;/b&gt; in %1 to start this ride.</source>
        <extracomment>%1 is a link to the Account pane of the settings, &quot;Settings → Account&quot;; &quot;Sign In&quot; is its button.</extracomment>
        <translation>Du hast dich bei Velorinox abgemeldet. Klicke in %1 auf &lt;b&gt;Anmelden&lt;/b&gt;, um diese Fahrt zu starten.</translation>
    </message>
    <message>
        <source>Settings → Account</source>
        <translation>Einstellungen → Konto</translation>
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
        <translation>Freie Fahrt</translation>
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
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Velorinox %1 ist verfügbar. Du verwendest Version %2.&lt;/p&gt;&lt;p&gt;Du kannst die neue Version von der &lt;a href=&quot;%3&quot;&gt;Velorinox-Website&lt;/a&gt; herunterladen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation>Velorinox ist auf dem neuesten Stand: Du verwendest die aktuelle Version %1.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation>Velorinox konnte nicht feststellen, ob eine neue Version verfügbar ist. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No releases of Velorinox for this system are listed yet. You are running version %1.&lt;/p&gt;&lt;p&gt;New versions are announced on the &lt;a href=&quot;%2&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für dieses System sind noch keine Versionen von Velorinox verzeichnet. Du verwendest Version %1.&lt;/p&gt;&lt;p&gt;Neue Versionen werden auf der &lt;a href=&quot;%2&quot;&gt;Velorinox-Website&lt;/a&gt; angekündigt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation>Protokollverzeichnis bei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation>Keine Protokolldateien in %1 gefunden</translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation>Protokolle erfolgreich hochgeladen. Der Support meldet sich.</translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation>Protokoll-Upload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation>Eine Kopie deiner Protokolle wurde gespeichert unter:
%1

Bitte schick diese Datei per E-Mail an </translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation>Das Protokollpaket konnte nicht gespeichert werden. Bitte prüfe, ob dein Velo-Rin-Ordner existiert und dein Desktop beschreibbar ist.</translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation>Protokolle gespeichert unter:
%1

Bitte schick diese Datei per E-Mail an </translation>
    </message>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Protokoll-Upload teilweise fehlgeschlagen (%n von %1 erfolgreich): %2</numerusform>
            <numerusform>Protokoll-Upload teilweise fehlgeschlagen (%n von %1 erfolgreich): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation>Testdatei konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation>Heruntergeladene Testdatei konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloadManager</name>
    <message>
        <source>The video service did not register this download, so it was stopped. Try to download it again later.</source>
        <translation>Der Videodienst hat diesen Download nicht registriert, deshalb wurde er gestoppt. Versuche später, ihn erneut herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation>Der Download-Ort für dieses Video konnte nicht vom Server abgerufen werden.</translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation>Vom Server kamen unerwartete Videoinformationen.</translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation>Die Verbindung brach beim Prüfen der Videodatei ab.</translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation>Die Videodatei konnte nicht vom Server gelesen werden.</translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation>Der Download-Link für dieses Video konnte nicht erneuert werden.</translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation>Teil %1 des Videos konnte nach %2 Versuchen nicht heruntergeladen werden.</translation>
    </message>
</context>
</TS>
