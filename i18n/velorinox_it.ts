<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation>Assegna un nome alla configurazione</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>Configurazione sensori</translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation>Chiavetta USB ANT+:</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Nome configurazione:</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Rullo smart</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Misuratore di potenza</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; può anche controllare la resistenza. Vuoi usarlo come rullo smart?</translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation>Usa come rullo smart</translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation>Sensore di cadenza</translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation>Sensore di velocità</translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation>Cardiofrequenzimetro</translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation>Modalità simulazione</translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation>Potenza diretta</translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation>Potenza virtuale</translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation>Personalizza misura ruota</translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation>Pneumatico:</translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation>Circonferenza personalizzata (mm):</translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation>Potenza fissa</translation>
    </message>
    <message>
        <source>Bluetooth Adapter:</source>
        <translation>Adattatore Bluetooth:</translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla Home</translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation>Impossibile caricare questo articolo.</translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation>Pedala su %1</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Pedala</translation>
    </message>
</context>
<context>
    <name>BalanceDialItem</name>
    <message>
        <source>L/R</source>
        <extracomment>Left/right pedal power balance on a dial; display space is tight, about three characters.</extracomment>
        <translation>S/D</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The whole ride queue&apos;s average; display space is tight.</extracomment>
        <translation>MED C</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation>GIRO</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>MED</translation>
    </message>
</context>
<context>
    <name>BleScanDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation>Diagnostica sensori BLE</translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation>⚠ &lt;b&gt;Strumento di diagnostica.&lt;/b&gt; Prova un sensore BLE alla volta e &lt;b&gt;non lo salva&lt;/b&gt; per le tue pedalate.&lt;br&gt;Per associare i sensori da usare in pedalata, usa &lt;b&gt;Salva nella configurazione sensori…&lt;/b&gt; qui sotto, oppure chiudi questa finestra e vai in &lt;b&gt;Impostazioni → Sensori → Crea nuova configurazione (ANT+ / BLE)…&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation>Mostra tutti i dispositivi</translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation>Disattivato: mostra solo i dispositivi del tipo selezionato, così TV e telefoni restano nascosti. Attivato: mostra tutti i dispositivi BLE (per il debug).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Termina prova</translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation>Salva nella configurazione sensori…</translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation>Chiude questa prova e apre la finestra di associazione dei sensori, che salva i sensori per le tue pedalate.</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Dati in tempo reale</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frequenza cardiaca</translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation>Potenza (W)</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadenza</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Velocità (km/h)</translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation>Ruota (rpm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanza (m)</translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation>Controllo del rullo (FTMS)</translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation>Richiedi controllo</translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation>Modalità ERG:</translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation>Imposta potenza obiettivo (ERG)</translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation>Modalità SIM:</translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation>Imposta pendenza (SIM)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>CalmSpinBox</name>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Inserisci un numero da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation>⟳ sincronizzazione…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation>⚠ Non è stato possibile scaricare alcuni dati dei percorsi — controlla la connessione</translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation>⚠ Accedi per salvare i tuoi percorsi</translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation>⚠ Salvataggio non riuscito – riprova</translation>
    </message>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n nuovo</numerusform>
            <numerusform>+%n nuovi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n volta</numerusform>
            <numerusform>%n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation>%1 in sella ora</translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation>Filtra per nome del percorso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation>Filtra per nome del percorso (anche solo una parte)</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation>Filtra per paese</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation>Solo scaricati</translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation>Mostra solo i percorsi già scaricati su questo computer</translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation>Solo con ciclisti online</translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation>Mostra i percorsi su cui stanno pedalando altri ciclisti</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durata stimata</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n percorso trovato</numerusform>
            <numerusform>%n percorsi trovati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation>Nessun percorso con una posizione sulla mappa corrisponde ai filtri.</translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation>Ancora nessun file video locale</translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation>Impossibile caricare i percorsi</translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation>Caricamento percorsi…</translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation>Nessun percorso corrisponde ai filtri</translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation>Non è stato possibile scaricare alcuni dati dei percorsi. Controlla la connessione a Internet e riavvia Velorinox per riprovare.</translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation>Il catalogo dei percorsi è ancora in caricamento. Attendi un momento o, se la situazione persiste, controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation>Questa scheda mostra i tuoi file video (come RLV o MP4) presenti nelle cartelle indicate in Impostazioni → Video. I percorsi che scarichi da Velorinox restano nella scheda Percorsi web: attiva &quot;Solo scaricati&quot; per vederli.</translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation>Sfoglia i percorsi web</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation>Rivedi la coda (%1)  ▸</translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation>La coda è vuota — tocca i percorsi per aggiungerli</translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation>Percorsi web Velorinox</translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation>Percorsi installati in locale</translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation>Fai clic sui percorsi per aggiungerli: si susseguono.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation>Crea una coda</translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation>Aggiungi altri percorsi</translation>
    </message>
    <message>
        <source>Sign in to see the rides</source>
        <translation>Accedi per vedere i percorsi</translation>
    </message>
    <message>
        <source>The ride catalog comes with your Velorinox account. Sign in, and it loads.</source>
        <translation>Il catalogo dei percorsi è legato al tuo account Velorinox. Accedi e verrà caricato.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Prova ad ampliare i filtri di dislivello, difficoltà o distanza, oppure svuota la casella di ricerca per vedere %n percorso disponibile.</numerusform>
            <numerusform>Prova ad ampliare i filtri di dislivello, difficoltà o distanza, oppure svuota la casella di ricerca per vedere tutti i %n percorsi disponibili.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>Hai %n video locale, ma non corrisponde ai filtri attuali. Prova ad ampliare i criteri di ricerca.</numerusform>
            <numerusform>Hai %n video locali, ma nessuno corrisponde ai filtri attuali. Prova ad ampliare i criteri di ricerca.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation>Ordine della sfida</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nome del percorso</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popolarità</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 di %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation>✓ Pedala di nuovo</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Pedala</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Atleta</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Tutte le sfide</translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation>● IN CORSO</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passata</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge ottenuto</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Distanza totale</translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation>Dislivello totale</translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation>Del periodo trascorso</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>I tuoi progressi</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tutto completato</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>%1 da fare</translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation>Sfida terminata</translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation>Posizione %1 su %2 per distanza</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation>Impossibile caricare questa sfida.</translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation>Percorsi della sfida</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation>Classifica della sfida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Più veloci</translation>
    </message>
    <message>
        <source>My position</source>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation>Ancora nessun dato in classifica – inizia tu.</translation>
    </message>
    <message>
        <source>This ride is not in your catalogue yet.</source>
        <translation>Questo percorso non è ancora nel tuo catalogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n percorso</numerusform>
            <numerusform>%n percorsi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Manca %n giorno</numerusform>
            <numerusform>Mancano %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>di %n percorso</numerusform>
            <numerusform>di %n percorsi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>%1 da fare in %n giorno</numerusform>
            <numerusform>%1 da fare in %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n ciclista</numerusform>
            <numerusform>%n ciclisti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>%1 in classifica · %n ciclista</numerusform>
            <numerusform>%1 in classifica · %n ciclisti</numerusform>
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
        <translation>● IN CORSO</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passata</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>I tuoi progressi</translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation>Periodo della sfida trascorso</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminata</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge ottenuto</translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation>Vedi sfida</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Sfide</translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation>Sfide ciclistiche a tappe sui percorsi di gare iconiche</translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation>Impossibile caricare le sfide.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation>Sfide in corso</translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation>Sfide in arrivo</translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation>Sfide passate</translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation>Terminate nell&apos;ultimo anno</translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation>Nessuna sfida al momento – torna a trovarci presto.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Manca %n giorno</numerusform>
            <numerusform>Mancano %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n percorso</numerusform>
            <numerusform>%1 / %n percorsi</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to see the challenges and where you stand in them.</source>
        <translation>Accedi per vedere le sfide e la tua posizione in ciascuna.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>CopyableAddress</name>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation>Riprendi la pedalata interrotta</translation>
    </message>
    <message>
        <source>Complete Distance</source>
        <translation>Tracciato completo</translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Course name</source>
        <translation>Nome del tracciato</translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation>Scrivi qui il nome del tracciato</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation>Salva il nuovo tracciato</translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation>Dai un nome al tracciato prima di salvarlo</translation>
    </message>
    <message>
        <source>Move the handles apart to give the course a length</source>
        <translation>Allontana i cursori per dare una lunghezza al tracciato</translation>
    </message>
</context>
<context>
    <name>DialItem</name>
    <message>
        <source>PWR</source>
        <extracomment>The power reading&apos;s short name on a dial; display space is tight, about three characters.</extracomment>
        <translation>POT</translation>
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
        <translation>Nord America</translation>
    </message>
    <message>
        <source>Australia/NZ</source>
        <translation>Australia/NZ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test delle impostazioni video</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questo test scarica alcuni file per misurare la velocità della connessione: assicurati di essere su una connessione a banda larga.&lt;/p&gt;&lt;p&gt;Poi riproduce un video di prova per verificare quale qualità video il tuo computer è in grado di gestire.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation>Avvia i test</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Regione di download</translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation>Regione in test</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocità attuale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nord America</translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation>Regione di download migliore</translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation>Decodifica video</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation>Velocità di decodifica</translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation>Qualità video ottimale</translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>media %1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max %1</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation>↓ %1</translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation>%1 dell&apos;FTP</translation>
    </message>
    <message>
        <source>Average power</source>
        <translation>Potenza media</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frequenza cardiaca</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadenza</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Potenza max</translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation>%1 (max %2)</translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation>Bilanciamento S / D</translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation>Potenza norm.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorie</translation>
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
        <translation>Nuovo record personale</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Profilo altimetrico</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation>Tempo nelle zone di potenza</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation>Valuta questo percorso</translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation>Nei tuoi preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Defaticamento</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Salva pedalata</translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation>Enter o S per salvare · Esc per annullare</translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation>Enter o S per salvare</translation>
    </message>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Anello · %1</numerusform>
            <numerusform>Anelli · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation>Terminare e salvare la pedalata?</translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation>Salvare la pedalata?</translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation>Mantenere il percorso tra i preferiti?</translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation>Aggiungere il percorso ai preferiti?</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation>+%1 dal più veloce</translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation>Tempo migliore!</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.</source>
        <translation>Solo il tracciato. Riscaldamento e defaticamento sono inclusi nei file .fit e .tcx salvati.</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit file.</source>
        <translation>Solo il tracciato. Riscaldamento e defaticamento sono inclusi nel file .fit salvato.</translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Ti diamo il benvenuto in Velorinox</translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation>Il tuo profilo ciclistico</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation>Rete &amp; qualità video</translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation>Preferenze della schermata di pedalata</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Tutto pronto!</translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation>Prepariamo tutto per la tua prima pedalata. Ci vorranno circa 2-3 minuti.</translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation>Questi dati alimentano il motore fisico della simulazione — influiscono sulla velocità simulata e sulla fatica in salita.</translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation>Associa il tuo rullo smart o il misuratore di potenza, più eventuali sensori di frequenza cardiaca, cadenza o velocità. Puoi farlo anche più tardi.</translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation>Sceglieremo la regione di download Velorinox più veloce e ti consiglieremo la migliore qualità video che il tuo hardware può gestire.</translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation>L&apos;aspetto della schermata mentre pedali. Puoi cambiare tutto in seguito da Impostazioni → Esperienza di pedalata.</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>Configurazione completata!</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vedremo insieme:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Profilo del ciclista&lt;/b&gt; — unità (metriche/imperiali), peso, peso della bici (usati per la simulazione fisica della pedalata)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensori&lt;/b&gt; — frequenza cardiaca, potenza, cadenza e rullo smart, se li hai&lt;/li&gt;&lt;li&gt;&lt;b&gt;Rete &amp;amp; qualità video&lt;/b&gt; — la migliore regione di download e HD/4K in base al tuo computer&lt;/li&gt;&lt;li&gt;&lt;b&gt;Preferenze della schermata di pedalata&lt;/b&gt; — layout, mappa e opzioni di visualizzazione durante la pedalata&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tutto ciò che imposti qui si può cambiare in seguito da &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Fai clic su &lt;b&gt;Avanti&lt;/b&gt; quando vuoi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation>Va bene anche un valore approssimativo: potrai perfezionarlo in seguito.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Metrico (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Imperiale (lbs)</translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation>Peso del ciclista</translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation>Peso della bici da strada</translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La finestra di associazione cerca dispositivi Bluetooth (BLE) e ANT+ (se è collegata una chiavetta USB) e salva i tuoi sensori come configurazione con un nome.&lt;/p&gt;&lt;p&gt;Prima della tua prima pedalata devi configurare un rullo o un misuratore di potenza.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation>Configura sensori…</translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il test verifica due cose:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Velocità di download&lt;/b&gt; da ogni regione (Nord America, Europa). La più veloce diventa quella predefinita.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Decodifica video&lt;/b&gt;: quanti fotogrammi al secondo il tuo computer riesce a decodificare. Con 100+ fps ottieni 4K UHD, con 50–100 fps 1080 HD, sotto i 50 fps 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Richiede circa 30 secondi. Se lo salti, Velorinox usa 1080 HD e la regione del tuo account.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Esegui test…</translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation>Metriche e profilo sotto il video</translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation>Attivato: le metriche e il profilo altimetrico stanno sotto il video, che si riduce per fare spazio. Disattivato: restano sovrapposti al video.</translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation>Mostra i punti di interesse durante le pedalate</translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation>Indicatori informativi a comparsa nei luoghi notevoli lungo il percorso (vette, ingressi nei centri abitati, ecc.).</translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation>Colora i valori di potenza per zona di allenamento</translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation>Il valore numerico della potenza si colora in base alla tua zona di potenza (blu/verde/giallo/arancione/rosso/viola), così capisci la tua intensità a colpo d&apos;occhio.</translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation>Mappa in pedalata:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fai clic su &lt;b&gt;Fine&lt;/b&gt;, poi scegli un percorso da &lt;b&gt;Percorsi&lt;/b&gt; per iniziare. Le impostazioni si applicano subito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Scorciatoie da tastiera utili durante la pedalata&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Attiva/disattiva schermo intero&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Segna un giro&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mostra/nascondi la mappa&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mostra/nascondi i dati del giro&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cambia vista del profilo&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cattura uno screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cambia vista delle metriche&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Termina la pedalata&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Regola la potenza obiettivo (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Attiva/disattiva modalità ERG&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Premi &lt;b&gt;H&lt;/b&gt; durante la pedalata per vedere tutte le scorciatoie.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Devi cambiare qualcosa? Apri &lt;b&gt;Impostazioni&lt;/b&gt; in qualsiasi momento dall&apos;ingranaggio in fondo alla barra di sinistra. Per rieseguire questa procedura, vai in &lt;b&gt;Impostazioni → Generali → Riesegui configurazione guidata&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation>Nuovo percorso</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Sfida</translation>
    </message>
    <message>
        <source>App release</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation>%1 di dislivello</translation>
    </message>
    <message>
        <source>~%1 min</source>
        <translation>~%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Anello</numerusform>
            <numerusform>%1 Anelli</numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Pedalata breve</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Pedalata solida</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grande pedalata</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Pedalata enorme</translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation>Pedalata epica</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation>Sul sito web</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronzo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Reale</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leggenda</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Immortale</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Trascendente</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Eterno</translation>
    </message>
    <message>
        <source>Welcome back, %1</source>
        <translation>Di nuovo in sella, %1</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Di nuovo in sella</translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation>Il livello più alto — l&apos;equivalente di aver percorso tutto il nostro catalogo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; per arrivare a &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Manca &lt;b&gt;%1&lt;/b&gt; Anello alla prossima stella</numerusform>
            <numerusform>Mancano &lt;b&gt;%1&lt;/b&gt; Anelli alla prossima stella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Questa settimana: %1 Anello</numerusform>
            <numerusform>Questa settimana: %1 Anelli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation>%1 %2% rispetto alla settimana scorsa</translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Al tuo ritmo recente: %1 in circa %n pedalata</numerusform>
            <numerusform>Al tuo ritmo recente: %1 in circa %n pedalate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Al tuo ritmo recente: %1 in circa %n settimana</numerusform>
            <numerusform>Al tuo ritmo recente: %1 in circa %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>Al tuo ritmo recente: %1 in circa %n mese</numerusform>
            <numerusform>Al tuo ritmo recente: %1 in circa %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation>Ogni pedalata fa guadagnare Anelli: 1 per chilometro più 1 ogni 30 metri di salita. Una pedalata che finisce più in basso di dove è iniziata restituisce 1 Anello ogni 30 metri di discesa netta, ma fa sempre guadagnare almeno la metà dei suoi chilometri. Il tuo totale non scende mai, quindi non perdi mai livelli. Ogni livello fino a Trascendente ha 5 stelle.</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Settimana %1 di %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>In programma</translation>
    </message>
    <message>
        <source>New ride</source>
        <translation>Nuovo percorso</translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation>Tra i più votati, mai percorso</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation>Durata stim.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>On the website</source>
        <translation>Sul sito web</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Pedala</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Leggi tutto</translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation>Alcune pedalate non sono ancora state caricate. Sono salvate su questo computer e il caricamento viene ritentato a ogni avvio di Velorinox.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation>Impossibile caricare la schermata Home. I tuoi percorsi sono comunque a un clic di distanza in Percorsi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Ti diamo il benvenuto in Velorinox</translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation>Scegli la tua prima pedalata: quasi 1.000 percorsi reali filmati sul posto, dai passi alpini alle strade costiere. Qui compariranno le tue pedalate, le sfide e i progressi.</translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation>Sfoglia i percorsi</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>I tuoi progressi</translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation>La tua dashboard</translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation>LIVELLO CICLISTA</translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation>ANELLI</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>ESPLORATORE</translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation>Non ancora percorsi →</translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation>L&apos;allenamento di oggi</translation>
    </message>
    <message>
        <source>Your training</source>
        <translation>Il tuo allenamento</translation>
    </message>
    <message>
        <source>My training</source>
        <translation>Il mio allenamento</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation>Prossima — %1</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Scegli un percorso</translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation>Nulla in programma — apri Il mio allenamento per vedere il tuo piano.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Tutte le notizie</translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation>Le tue sfide</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Tutte le sfide</translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation>✓ Badge ottenuto</translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation>Pedalate recenti</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Tutte le attività</translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation>Pedala di nuovo</translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation>Percorsi più votati che non hai ancora fatto</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutti</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 di %n percorso</numerusform>
            <numerusform>%1 di %n percorsi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Manca %n giorno</numerusform>
            <numerusform>Mancano %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n ciclista online</numerusform>
            <numerusform>%n ciclisti online</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n in sella ora</numerusform>
            <numerusform>%n in sella ora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; di %2 percorso completato · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; di %2 percorsi completati · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 di %n sessione completata</numerusform>
            <numerusform>%1 di %n sessioni completate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n percorso in programma</numerusform>
            <numerusform>Tutti i %n percorsi in programma</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distanza attuale</translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation>Al momento nessun ciclista sta pedalando su questo percorso.</translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation>Carica un file (FIT o TCX) di una pedalata precedente.</translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation>Usa un file FIT o TCX registrato su questo percorso e tracciato: una delle tue pedalate Velorinox, un&apos;esportazione da Strava o un file di un altro ciclista.</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation>Scegli file TCX</translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation>Nome del ciclista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Accedi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Accedi una volta con il tuo account Google; poi Velorinox ti farà accedere automaticamente. Prima volta qui? Crea prima il tuo account sul sito web di Velorinox con l&apos;accesso Google.&lt;/p&gt;&lt;p&gt;Il pulsante qui sotto apre l&apos;accesso con Google e Velorinox torna da solo in primo piano quando hai finito.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Accedi una volta con il tuo account Google; poi Velorinox ti farà accedere automaticamente. Prima volta qui? Crea prima il tuo account sul sito web di Velorinox con l&apos;accesso Google.&lt;/p&gt;&lt;p&gt;Il pulsante qui sotto apre l&apos;accesso con Google nel tuo browser web.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation>Usi già Velorinox con l&apos;accesso Google? Usa il pulsante Google qui sopra — Accedi con Apple crea un account separato.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign-in address</source>
        <translation>Indirizzo di accesso</translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation>Errore di autenticazione.</translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation>Account sconosciuto.</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account disattivato.</translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation>Accesso in corso in una finestra del browser.</translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation>Accesso con Apple in corso…</translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation>Accesso completato, recupero dell&apos;immagine del profilo.</translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation>Accesso completato, questa finestra si chiuderà automaticamente.</translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation>L&apos;accesso non è stato completato. Puoi riprovare, oppure chiudere questa finestra e accedere più tardi.</translation>
    </message>
    <message>
        <source>Your web browser could not be opened. To sign in, open this address in a web browser on this computer:</source>
        <translation>Non è stato possibile aprire il browser web. Per accedere, apri questo indirizzo in un browser web su questo computer:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation>Impossibile avviare Velorinox</translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation>Velorinox non è riuscito a caricare la sua interfaccia, quindi non è possibile aprire alcuna finestra.

Di solito è dovuto a un&apos;installazione danneggiata. Reinstallare Velorinox di norma risolve il problema.

Se dovesse ripetersi, inviaci questo file e lo esamineremo:

%1</translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation>La tua cartella Velorinox è sincronizzata nel cloud</translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation>I dati delle pedalate e i video scaricati di Velorinox si trovano in una cartella che &lt;b&gt;%1&lt;/b&gt; sincronizza nel cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;La sincronizzazione nel cloud può rendere questi file disponibili solo online o bloccarli. Un percorso scaricato può allora mostrare uno &lt;b&gt;schermo nero&lt;/b&gt; e, in rari casi, una pedalata può andare persa durante il salvataggio.&lt;br&gt;&lt;br&gt;Ti consigliamo di spostare la cartella di Velorinox in un punto che &lt;b&gt;non&lt;/b&gt; venga sincronizzato (ad esempio, direttamente nella tua cartella home) oppure di escluderla dalla sincronizzazione di %1.</translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation>Un sensore non si connette</translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation>Rimuovilo</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation>Non ricordarmelo più</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Velorinox continua a cercarlo ogni volta che pedali. Se non lo usi più, rimuovilo dalla configurazione sensori e la ricerca si fermerà.</translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation>Sensore rimosso</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; è stato rimosso dalla configurazione sensori.&lt;br&gt;&lt;br&gt;Puoi associarlo di nuovo in qualsiasi momento da %2.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Impostazioni → Sensori</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1, pedalato il %2.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation>
                                 Caricamenti completati:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation>Caricamenti completati</translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation>Le attività di cui non era riuscito il caricamento sono state caricate</translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation>La pedalata è salvata nella tua cartella delle pedalate, quindi puoi caricarla a mano se la vuoi ancora lì.</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation>Questa pedalata non ha registrato dati, quindi non c&apos;è nulla da caricare.</translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation>Per Velorinox, contatta il supporto e allega il file della pedalata che trovi nella tua cartella delle pedalate.</translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation>Abbiamo provato tre volte, ma non è stato possibile caricare:

  • %1

%2</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Caricamento interrotto</translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation>Pedalata interrotta recuperata</translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation>La tua ultima pedalata si è interrotta prima che potesse essere salvata (ad esempio perché l&apos;app o il computer si sono spenti).&lt;br&gt;&lt;br&gt;Abbiamo salvato la pedalata recuperata qui:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;Puoi caricare questo file su Strava o su un altro sito di allenamento. Vuoi aprire la cartella ora?</translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation>Impossibile scaricare i percorsi web</translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation>Premi OK per riprovare o Annulla per usare solo i percorsi locali</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; non si è connesso nell&apos;ultima pedalata (%n), mentre gli altri sensori sì.&lt;br&gt;&lt;br&gt;Di solito significa che ha la batteria scarica, è fuori portata o spento, oppure è un sensore che non usi più.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; non si è connesso nelle ultime %n pedalate, mentre gli altri sensori sì.&lt;br&gt;&lt;br&gt;Di solito significa che ha la batteria scarica, è fuori portata o spento, oppure è un sensore che non usi più.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>Hai %n download di video non completato: vuoi continuare a scaricarlo?</numerusform>
            <numerusform>Hai %n download di video non completati: vuoi continuare a scaricarli?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configurazione sensori non salvata</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Impossibile salvare la configurazione sensori in %1.

Resta valida fino alla chiusura di Velorinox. Assicurati che questo file e la sua cartella siano scrivibili, poi apri e chiudi di nuovo le impostazioni per salvarla.</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation>⚠  Sei offline. Vengono mostrati i percorsi in cache; i caricamenti e le funzioni delle sessioni live restano in pausa finché la connessione non torna.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Sfide</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation>Scegli un percorso per &lt;b&gt;%1&lt;/b&gt;, poi premi Seleziona percorso.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla Home</translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation>Torna alle sfide</translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation>Torna all&apos;allenamento</translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation>Torna ai percorsi</translation>
    </message>
</context>
<context>
    <name>MeasureDialItem</name>
    <message>
        <source>TGT</source>
        <extracomment>The workout&apos;s cadence target on a dial; display space is tight, about three characters.</extracomment>
        <translation>OBI</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The average over the whole ride queue; display space is tight.</extracomment>
        <translation>MED C</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation>GIRO</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>MED</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Your sensors — green while data is coming in. Click to open Settings → Sensors.</source>
        <translation>I tuoi sensori — verdi quando arrivano dati. Fai clic per aprire Impostazioni → Sensori.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation>Accesso effettuato come %1 — Account</translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation>Accesso non effettuato — Account</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CHIARI</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>SCURI</translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation>Impossibile creare la nuova cartella o scrivere al suo interno.</translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation>La copia dei percorsi scaricati non è riuscita, quindi non è stato modificato nulla. Controlla la nuova cartella e riprova.</translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation>Spazio libero insufficiente nella nuova cartella (servono %1 GB, liberi %2 GB).</translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation>Diagnostica sensori BLE — non salva nella configurazione sensori</translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation>Crea nuova configurazione sensori</translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation>Modifica configurazione sensori</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test delle impostazioni video</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation>Velorinox — Configurazione iniziale</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Crea nuovo tracciato</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Salva pedalata</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Defaticamento</translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation>Continua a pedalare</translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation>Terminare la pedalata?</translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation>Scartare davvero?</translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation>Vuoi davvero scartare questa pedalata?</translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation>Carica file avversario per il percorso</translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation>Scegli un file per %1 - %2</translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation>File attività (*.fit *.tcx)</translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation>Distanza %1%2, Altitudine %3%4, Pendenza %5%</translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation>Salvataggio attività</translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation>Errore durante il salvataggio dell&apos;attività</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Errore durante il caricamento dell&apos;attività</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation>Piani brevi e accessibili per prendere l&apos;abitudine e imparare a riconoscere ogni tipo di sforzo.</translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation>Un mix equilibrato di pedalate per migliorare la forma a tutto tondo.</translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation>Alza la tua potenza di soglia con lavori sweet spot e di soglia.</translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation>Forza, sforzi lunghi e ripetute per la montagna.</translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation>Pedalate lunghe e ritmo gara per granfondo e grandi giornate in sella.</translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation>Brillantezza, esplosività e scarico per il giorno della gara.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Fatta all&apos;aperto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatta</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Mancata</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Pianificata</translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation>%1 h / settimana</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Scegli allenamento</translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation>Questo allenamento durerà più del tempo necessario a completare il percorso.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation>Allenamento troppo lungo</translation>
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
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DIST</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>VEL</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frequenza cardiaca</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadenza</translation>
    </message>
    <message>
        <source>CAD</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>SLP</source>
        <translation>PEND</translation>
    </message>
</context>
<context>
    <name>QueueBuilder</name>
    <message>
        <source>Ride Queue</source>
        <translation>Coda di percorsi</translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation>I percorsi vengono riprodotti uno dopo l&apos;altro. Ognuno viene salvato come attività separata.</translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation>Aggiungi percorsi dal catalogo per creare la tua coda.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation>Ancora nessun percorso in coda.</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durata stimata</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Avvia la coda</translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation>Aggiungi almeno 2 percorsi per avviare una coda.</translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation>Coda completata</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n percorso completato — salvato separatamente.</numerusform>
            <numerusform>%n percorsi completati — ognuno salvato separatamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation>Dislivello ↑</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation>Potenza media</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorie</translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation>Valuta i tuoi percorsi</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n percorso salvato separatamente.</numerusform>
            <numerusform>%n percorsi salvati separatamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n percorso non è stato salvato.</numerusform>
            <numerusform>%n percorsi non sono stati salvati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation>Coda completata</translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation>Recupero informazioni video</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Caricamento video</translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation>Buffering del video per l&apos;inizio del tracciato personalizzato…</translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation>Buffering del video</translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation>Inizia a pedalare per partire.&lt;br&gt;Premi SPACE (barra spaziatrice) per segnare un giro.&lt;br&gt;Premi ESC per terminare la pedalata.</translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation>Nessun dato di potenza dal rullo o dal misuratore di potenza.&lt;br&gt;&lt;br&gt;La pedalata non può partire finché uno dei due non si connette.&lt;br&gt;Controlla Impostazioni &amp;rarr; Sensori oppure riavvia Velorinox.</translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation>Il video sta impiegando più del solito a caricarsi.&lt;br&gt;Di solito la causa è una connessione Internet lenta o interrotta.&lt;br&gt;&lt;br&gt;Premi &lt;b&gt;Esc&lt;/b&gt; per uscire e avvia di nuovo la pedalata.</translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation>Giro %1 — %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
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
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation>Pedalata terminata in %1.&lt;br&gt;Continua a pedalare per il defaticamento.&lt;br&gt;Premi ESC o smetti di pedalare per terminare.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation>&lt;br&gt;Se il problema persiste, valuta di scaricare il percorso prima di pedalare.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Se il problema persiste, valuta di scaricare il percorso o di disattivare&lt;br&gt;il video 4K UHD in Impostazioni &amp;rarr; Video.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Se il problema persiste, valuta di scaricare il percorso o di disattivare&lt;br&gt;il video 1080P in Impostazioni &amp;rarr; Video.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Valuta di disattivare l&apos;opzione video 4K UHD per la prossima pedalata.&lt;br&gt;Puoi farlo in Impostazioni &amp;rarr; Video.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Valuta di disattivare l&apos;opzione video 1080P per la prossima pedalata.&lt;br&gt;Puoi farlo in Impostazioni &amp;rarr; Video.</translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation>Il buffer di download è basso o vuoto.&lt;br&gt;Continua a pedalare mentre Velorinox prova a scaricare il video.</translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation>Il buffer di riproduzione video è basso o vuoto.&lt;br&gt;Il video potrebbe restare indietro rispetto alla tua posizione reale.</translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation>Impossibile leggere il video scaricato — passaggio allo streaming. La tua pedalata continua.</translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation>Le tue impostazioni sono %1, ma stai usando una versione scaricata %2</translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation>Coach attivato a %1 W</translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation>Coach disattivato</translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation>Potenza del coach cambiata a %1 W</translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation>Passato alla MODALITÀ ERG con potenza obiettivo %1 W.&lt;br&gt;Usa i tasti freccia su e giù per cambiare la potenza obiettivo.</translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation>Passato alla MODALITÀ SIMULAZIONE.&lt;br&gt;Verranno usate le pendenze del percorso.</translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation>Potenza obiettivo cambiata a %1 W</translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation>La pedalata è terminata, ma l&apos;allenamento non è finito. Continua l&apos;allenamento.</translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation>La potenza obiettivo mostrata sullo schermo non arriva al rullo.</translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation>La pendenza mostrata sullo schermo non arriva al rullo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation>&lt;b&gt;Il tuo rullo non accetta le variazioni di resistenza.&lt;/b&gt;&lt;br&gt;%1 Spegni e riaccendi il rullo per risolvere;&lt;br&gt;riavviare Velorinox non serve.</translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation>La resistenza del rullo funziona di nuovo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation>&lt;b&gt;%1 non risponde.&lt;/b&gt;&lt;br&gt;Se è connesso a un telefono o a un orologio, disconnettilo da lì;&lt;br&gt;Velorinox continua a riprovare in background.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation>&lt;b&gt;%1 è configurato solo come misuratore di potenza.&lt;/b&gt;&lt;br&gt;Velorinox legge i tuoi watt ma non può cambiare la resistenza, quindi non seguirà la strada.&lt;br&gt;Impostalo come rullo smart in Impostazioni → Sensori.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation>Classifica finale</translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation>Classifica live</translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>Load Competitor from file</source>
        <translation>Carica avversario da file</translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation>Carica un file FIT o TCX (ad esempio da Strava o Garmin Connect) per sfidarlo su questo percorso.</translation>
    </message>
    <message>
        <source>My activities</source>
        <translation>Le mie attività</translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation>Mostra solo le tue attività. Disponibile dopo che avrai pedalato su questo tracciato.</translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation>Scegli le attività da sfidare</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Ciclista</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Tempo finale</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pot.</translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation>Watt/kg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n selezionata)</numerusform>
            <numerusform>(%n selezionate)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Scegli fino a %n attività da sfidare: pedalate tue e di altri ciclisti.</numerusform>
            <numerusform>Scegli fino a %n attività da sfidare: pedalate tue e di altri ciclisti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n di %1 selezionata</numerusform>
            <numerusform>%n di %1 selezionate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation>Torna ai percorsi</translation>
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
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durata stimata</translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation>Più giri:</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach is disabled when riding a workout</source>
        <translation>Il coach è disattivato quando pedali con un allenamento</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Nessun allenamento selezionato</translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation>Pedala su questo percorso con un allenamento strutturato: Scegli allenamento ne seleziona uno dalla libreria o dai tuoi file.</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Scegli allenamento</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Di %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Sforzo massimo</translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation>Rimuovi allenamento</translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation>Un coach con il tuo peso e quello della tua bici pedala a potenza costante per aiutarti a gestire il ritmo. Durante la pedalata, premi &lt;b&gt;C&lt;/b&gt; per attivarlo o disattivarlo e &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; per cambiarne la potenza.</translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation>Usa un coach</translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation>Potenza del coach</translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation>W (%1 W/kg)</translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation>Tempo del coach</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation>Avversari registrati</translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation>Avversari live</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Inizia pedalata</translation>
    </message>
</context>
<context>
    <name>RideDialBar</name>
    <message>
        <source>SPD</source>
        <extracomment>Speed on a dial; display space is tight, about three characters.</extracomment>
        <translation>VEL</translation>
    </message>
    <message>
        <source>TO GO</source>
        <extracomment>The distance still to ride; display space is tight, about three characters.</extracomment>
        <translation>MANCA</translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation>PEND</translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation>DISL C</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation>DISL</translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Current altitude; display space is tight, about three characters.</extracomment>
        <translation>ALT</translation>
    </message>
    <message>
        <source>DST</source>
        <extracomment>Distance travelled on a dial; display space is tight, about three characters.</extracomment>
        <translation>DIST</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The distance of this lap; display space is tight, about three characters.</extracomment>
        <translation>GIRO</translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation>Sul sito web</translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation>Rimuovi dai percorsi in programma</translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation>Aggiungi ai percorsi in programma</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation>Visualizzazione dati del giro</translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation>Visualizzazione dati della pedalata</translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation>I totali della coda vengono mostrati quando pedali una coda di percorsi</translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation>Totali della coda</translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation>Totali del segmento</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation>Dimensione mappa: %1</translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation>Si riparte tra %1s…</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation>Enter: continua  ·  Esc: termina la coda  ·  S: salta il prossimo</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation>Enter: continua  ·  Esc: termina la coda</translation>
    </message>
    <message>
        <source>End queue</source>
        <translation>Termina coda</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Salta il prossimo</translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation>Continua ora</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation>Cattura screenshot  [S]</translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation>Segna giro  [Space]</translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation>Termina pedalata  [Esc]</translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation>Layout successivo  [V]</translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation>Mostra/nascondi overlay  [O]</translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation>Mostra/nascondi mappa  [M]</translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation>Dimensione mappa: %1  [Z]</translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation>Mostra/nascondi classifica  [R]</translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation>Cambia pannello profilo  [P]</translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation>Attiva/disattiva schermo intero  [F]</translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation>Mostra/nascondi barra del giro  [L]</translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation>Mostra/nascondi totali della coda  [T]</translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation>Mostra scorciatoie da tastiera  [H]</translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation>Aumenta potenza fissa  [.]</translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation>Diminuisci potenza fissa  [,]</translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation>Attiva/disattiva modalità ERG  [E]</translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation>ERG: aumenta potenza  [↑]</translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation>ERG: diminuisci potenza  [↓]</translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation>Attiva/disattiva coach  [C]</translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation>Coach: aumenta potenza  [Q]</translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation>Coach: diminuisci potenza  [A]</translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation>Allenamento: aumenta FTP  [↑]</translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation>Allenamento: diminuisci FTP  [↓]</translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation>Allenamento: salta intervallo  [Tab]</translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation>Allenamento: pausa / riprendi  [I]</translation>
    </message>
</context>
<context>
    <name>RideVideo</name>
    <message>
        <source>The ranking is shown when you ride against competitors</source>
        <translation>La classifica viene mostrata quando pedali contro avversari</translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation>Salvataggio attività</translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation>Salvataggio attività</translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation>Attività caricata su Velorinox</translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation>Attività caricata su Strava</translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation>Attività caricata su TrainingPeaks</translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation>Non salvata qui: la pedalata verrà proposta per il recupero al prossimo avvio</translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation>La pedalata è stata salvata correttamente</translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation>Niente da caricare</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation>Questa pedalata non ha registrato dati, quindi non c&apos;era niente da caricare.&lt;br&gt;&lt;br&gt;Di solito significa che non era collegato alcun rullo né misuratore di potenza. Controlla %1 prima della prossima pedalata.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Impostazioni → Sensori</translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation>Non è stato possibile salvare la tua pedalata su questo computer.&lt;br&gt;&lt;br&gt;Verrà proposta per il recupero al prossimo avvio di Velorinox.</translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation>Impossibile caricare l&apos;attività su: %1.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation>La tua pedalata è salvata in locale. Questi caricamenti verranno ritentati automaticamente al prossimo avvio di Velorinox. Se un servizio continua a non funzionare, prova a ricollegarlo in %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Impostazioni → Integrazioni</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Errore durante il caricamento dell&apos;attività</translation>
    </message>
    <message>
        <source>FIT and TCX files saved</source>
        <translation>File FIT e TCX salvati</translation>
    </message>
    <message>
        <source>FIT file saved</source>
        <translation>File FIT salvato</translation>
    </message>
    <message>
        <source>Your ride is saved locally.</source>
        <translation>La tua pedalata è salvata in locale.</translation>
    </message>
    <message>
        <source>FIT file saved; the TCX file could not be saved</source>
        <translation>File FIT salvato; non è stato possibile salvare il file TCX</translation>
    </message>
    <message>
        <source>Not added to the ride history</source>
        <translation>Non aggiunta allo storico delle pedalate</translation>
    </message>
    <message>
        <source>Your ride could not be added to the ride history on this computer.&lt;br&gt;&lt;br&gt;Its FIT file is in the rides folder, but no upload will be retried for it.</source>
        <translation>Non è stato possibile aggiungere la tua pedalata allo storico delle pedalate su questo computer.&lt;br&gt;&lt;br&gt;Il suo file FIT si trova nella cartella delle pedalate, ma nessun caricamento verrà ritentato.</translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Screenshot salvato</translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation>Impossibile salvare lo screenshot %1</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation>Framework applicativo</translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation>Decodifica video (tramite Qt Multimedia)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation>Icone dei livelli ciclista</translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation>Accesso USB per chiavette ANT+</translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation>Sensori ANT+</translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation>Licenza ANT (Garmin Canada)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation>© Velorin Labs. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software di terze parti</translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation>Velorinox è realizzato con i seguenti componenti, ognuno usato secondo la propria licenza. Segui un link per leggere il testo completo della licenza.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation>Dati di accesso</translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation>Account Velorinox</translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation>Aggiungi un altro account utente Velorinox su questo PC — utile se più ciclisti condividono lo stesso rullo.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation>Per aggiornare i tuoi dati personali vai al tuo &lt;a href=&quot;%1&quot;&gt;account&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation>Puoi &lt;a href=&quot;%1&quot;&gt;eliminare il tuo account&lt;/a&gt; sul sito web.</translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation>Condivisione attività</translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation>Con la condivisione attività attiva, gli altri ciclisti possono sfidare le tue pedalate e tu puoi sfidare le loro.&lt;p&gt;Puoi nascondere o mostrare ciascuna delle tue pedalate su &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation>Attiva la condivisione attività  ⓘ</translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation>Condivide la tua posizione in tempo reale con gli altri ciclisti Velorinox sullo stesso tracciato, così compari sulla loro minimappa e nel loro elenco di avversari live.</translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.</source>
        <translation>Esci dal tuo account Velorinox. Questo computer dimentica poi il tuo profilo del ciclista: i tuoi pesi, le impostazioni del rullo e i servizi che hai collegato.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation>Foresta chiaro</translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation>Alpino</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Ardesia scuro</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Blu notte</translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation>Carbonio scuro</translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation>Adrenalina</translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation>Pioniere</translation>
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
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema di unità</translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation>Imposta le unità di misura in tutta l&apos;app: metrico (km, kg, °C) o imperiale (miglia, lbs, °F).</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation>Tema di colori dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation>Lingua dell&apos;interfaccia. Il cambio di lingua ha effetto al prossimo avvio di Velorinox.</translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation>La schermata con cui si apre Velorinox: Home (le tue pedalate, sfide e notizie), Percorsi (il catalogo dei percorsi), Sfide o Piani di allenamento (il tuo piano, i piani e gli allenamenti). Ha effetto al prossimo avvio.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Sfide</translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation>Piani di allenamento</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Configurazione guidata</translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation>Riapri la configurazione guidata del primo avvio per ripercorrere profilo del ciclista, sensori e rete/qualità video.</translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation>Riesegui configurazione guidata…</translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation>Posizione di salvataggio dei file delle pedalate</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation>Quali file salvare per ogni pedalata. FIT è lo standard moderno usato per tutti i caricamenti (Strava, TrainingPeaks, Intervals.icu, Velorinox). Aggiungi TCX solo se serve a un altro strumento che usi.</translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation>Solo FIT</translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation>FIT e TCX</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation>Invia i tuoi file di log (di questa sessione e di quelle precedenti) al supporto Velorinox.</translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation>Descrivi il problema (facoltativo) — cosa non ha funzionato e più o meno quando:</translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation>ad es. La frequenza cardiaca ha smesso di essere registrata dopo circa 10 minuti di pedalata. I sensori sono una fascia cardio ANT+ e un rullo smart.</translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation>Carica i log per il supporto…</translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation>Invia i tuoi log, e la nota se ne hai scritta una, direttamente al supporto Velorinox. Non serve l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation>Salva i log su file…</translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation>Non riesci a caricarli (rete bloccata o offline)? Salva velorinox.log e gli altri dati diagnostici in un unico .zip sul Desktop, poi invialo via e-mail a</translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation>Collega un&apos;app partner e Velorinox vi caricherà automaticamente le tue pedalate.</translation>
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
        <translation>Incolla qui sotto la tua chiave API di Intervals.icu per caricare automaticamente le attività su &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Genera una chiave dalla pagina del tuo profilo → Developer Settings → API Key.</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>Chiave API:</translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation>Incolla qui la chiave API...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation>Esperienza di pedalata</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation>Profilo del ciclista</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Rullo</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation>Impostazioni di visualizzazione</translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation>Posizione di metriche e profilo</translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation>Se il pannello delle metriche e il profilo altimetrico restano sovrapposti al video o agganciati sotto di esso. Ha effetto dalla prossima pedalata.</translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation>Tema di metriche e profilo</translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation>L&apos;aspetto del pannello delle metriche e del profilo altimetrico: colori, caratteri e bordi. Non cambia quali metriche vengono mostrate né dove si trovano. Ha effetto dalla prossima pedalata.</translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation>Layout delle metriche</translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation>Scegli quali metriche compaiono sul cruscotto durante la pedalata. Meno metriche significano numeri più grandi e leggibili. Ha effetto dalla prossima pedalata.</translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation>Orientamento delle metriche</translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation>Stabilisce se la barra delle metriche è mostrata in orizzontale lungo il fondo dello schermo o in verticale lungo il lato.</translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation>Opacità dello sfondo delle metriche</translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation>Regola la trasparenza dello sfondo del pannello delle metriche durante la pedalata — da completamente opaco a quasi invisibile.</translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation>Ricorda il layout della schermata di pedalata</translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation>Se attivo, il layout della schermata di pedalata (posizioni e dimensioni dei pannelli) viene salvato alla fine di ogni pedalata e ripristinato all&apos;inizio della successiva.</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation>Come viene mostrata l&apos;altitudine durante la pedalata: come quota assoluta sul livello del mare o come dislivello accumulato dalla partenza.</translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation>Media della potenza</translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation>Rende più stabile il valore di potenza sullo schermo. &apos;Nessuna media&apos; mostra i valori grezzi; &apos;3 secondi&apos; e &apos;10 secondi&apos; lo stabilizzano durante scatti e brevi cali.</translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation>Mostra punti di interesse</translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation>Mostra i punti con nome (vette, cartelli dei paesi, segmenti sprint) come indicatori lungo il profilo altimetrico durante la pedalata.</translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation>Colora i valori di potenza per zona</translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation>Mostra il valore di potenza con il colore della tua zona di potenza</translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation>Opzioni dell&apos;area video</translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation>Modalità dell&apos;area video</translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation>Scegli se riempire lo schermo con il video (ritagliando i bordi se necessario) o mostrare il video intero con bande nere.</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Riempi lo schermo</translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation>Mostra il video intero</translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation>Opzioni mappa</translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation>Mostra il tracciato sulla mappa</translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation>Disegna l&apos;intero tracciato come linea rossa sulla minimappa durante la pedalata, così vedi la strada che ti aspetta e come si richiude l&apos;anello.</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Dimensione mappa</translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation>Quanto è grande la mappa del percorso nella schermata di pedalata. Le mappe più grandi mostrano più dintorni. Puoi cambiarla anche durante la pedalata dal menu del tasto destro.</translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation>Opzioni di pedalata</translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation>Riscaldamento prima della pedalata</translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation>Aggiunge una breve fase di riscaldamento all&apos;inizio di ogni pedalata — qualche minuto a bassa resistenza prima che inizi il tracciato vero e proprio.</translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation>Includi riscaldamento e defaticamento
nei file TCX e nei caricamenti su servizi terzi</translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation>Attivato: i file e i caricamenti delle tue pedalate includono riscaldamento e defaticamento. Disattivato: solo il tracciato vero e proprio.</translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation>Più giri per i percorsi ad anello</translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation>Attivato: &apos;Più giri&apos; è già attivo nella preparazione della pedalata per i percorsi ad anello.</translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation>Visualizzazione allenamento</translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation>Segnali acustici ai cambi di intervallo</translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation>Se attivo, vengono emessi segnali acustici quando si avvicina un cambio di intervallo</translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation>Mostra l&apos;elenco dei prossimi intervalli</translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation>Se attivo, in alto a sinistra dello schermo viene mostrato un elenco dei prossimi intervalli</translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation>Impostazioni del peso</translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation>Peso del ciclista</translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation>Peso della bici da strada</translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation>Peso della bici gravel</translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation>Peso della mountain bike</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>Impostazioni FTP</translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation>Il valore di FTP serve a stimare i tempi di percorrenza. Velorinox lo calcola dalle tue pedalate, oppure puoi inserire qui sotto la tua &lt;i&gt;Functional Threshold Power&lt;/i&gt;.</translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation> Valore FTP ricavato dalle pedalate precedenti su Velorinox</translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation>Valore FTP personalizzato  ⓘ</translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation>Sostituisce l&apos;FTP (Functional Threshold Power) del tuo profilo Velorinox con un valore personalizzato. Utile se il risultato del tuo test più recente non è ancora sincronizzato o se vuoi puntare a un livello di sforzo specifico.</translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation>Impostazioni del coach</translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation>Potenza del coach in base alla pendenza</translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation>Se maggiore di 0, la potenza scelta per il coach si adatta alla pendenza attuale. Ad esempio, se il coach è impostato a 100W e il moltiplicatore è 2,5: su una salita al 5% la potenza del coach diventa 112,5W (100W + 2,5 × 5%); su una discesa al -8% diventa 80W (100W − 2,5 × 8%).</translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation>Configurazione sensori</translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation>-- Nessuna configurazione impostata --</translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation>Crea nuova configurazione (ANT+ / BLE)…</translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation>Apre la finestra di associazione dei sensori. All&apos;apertura cerca automaticamente i dispositivi BLE e ti permette di associare sensori sia ANT+ sia Bluetooth in un unico profilo salvato, che verrà usato per le tue pedalate.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Modifica configurazione</translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation>Elimina configurazione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation>Rimuovi questo sensore dalla configurazione. Puoi associarlo di nuovo in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frequenza cardiaca</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadenza</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Rullo smart</translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation>Gruppo di canali ANT+ (avanzato — rilevante solo per installazioni su più PC)</translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation>Assegna a ogni computer un proprio gruppo di canali per evitare interferenze ANT+.</translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation>Rilevante solo se hai più installazioni di Velorinox nello stesso luogo fisico (ad es. due rulli nella stessa palestra) su computer diversi. Se pedali da un solo PC, lascia Predefinito.</translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation>Test scansione BLE…</translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation>Strumento di diagnostica: cerca i dispositivi BLE e ne mostra i dati grezzi. Per associare i sensori da usare in pedalata, usa Crea nuova configurazione (ANT+ / BLE)… qui sopra.</translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation>Impostazioni modalità SIM</translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation>Queste impostazioni cambiano la resistenza del rullo in modalità SIM, quando simula le salite e le discese della strada. Non influiscono sulla tua velocità.</translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation>Salita massima</translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation>Limita la pendenza massima inviata al rullo smart. Abbassala se il rullo si blocca o fatica sulle salite ripide. Valori: 0–25%; predefinito 25% (nessun limite).</translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation>Discesa massima</translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation>Limita la pendenza in discesa inviata al rullo. A −25% (predefinito) viene trasmesso tutto l&apos;alleggerimento della discesa; sposta il cursore verso 0% per ridurre il calo di resistenza in discesa. Valori: −25–0%.</translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation>Difficoltà del rullo: sotto il 100% le salite sembrano più facili e le discese hanno più resistenza.</translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation>Scala tutte le pendenze in su o in giù. Al 100% il rullo riproduce la pendenza reale della strada. Al 50% ogni salita è ripida la metà; al 150% la resistenza aumenta del 50%. Valori: 0–150%, predefinito 100%.</translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation>Impostazioni modalità ERG</translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation>Imposta la potenza obiettivo della modalità ERG. Premi E durante la pedalata per attivare o disattivare ERG. Per impostazione predefinita, l&apos;obiettivo è l&apos;80% dell&apos;FTP.</translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation>Potenza obiettivo ricavata dall&apos;FTP</translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation>Potenza obiettivo personalizzata  ⓘ</translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation>Avvia la modalità ERG a questa potenza invece che all&apos;80% dell&apos;FTP.</translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation>Tacx Neo Road Feel</translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation>Tacx Road Feel ricrea la sensazione di diversi fondi stradali. Funziona solo con rulli e bici Tacx Neo.</translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation>Attiva Tacx Neo Road Feel quando disponibile  ⓘ</translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation>Quando è connesso un rullo Tacx Neo, attiva il feedback a vibrazione del fondo stradale — il motore simula pavé, sterrato e asfalto. Disattivalo se le vibrazioni ti distraggono.</translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation>Bike Studio</translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation>Mostra indicatore airbrake Wattbike</translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation>Durante le pedalate mostra sullo schermo un indicatore della posizione dell&apos;airbrake quando è connessa una Wattbike, per aiutarti a trovare la regolazione di resistenza giusta.</translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation>Correzione per l&apos;altitudine</translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation>Vivi in quota? L&apos;aria più rarefatta riduce la potenza che riesci a sostenere. Imposta qui una percentuale: verrà aggiunta alla tua potenza nel calcolo della velocità, così la tua velocità corrisponde a quella che avresti al livello del mare. Per approfondire, leggi &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock e Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Correzione:</translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation>Video 4K UHD  ⓘ</translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation>Video HD 1080P  ⓘ</translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation>Video HD 720P  ⓘ</translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation>Massima qualità visiva. Richiede una connessione Internet veloce (≈16 Mbps) e una GPU in grado di decodificare il 4K.</translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation>Buona qualità per la maggior parte delle connessioni a banda larga (≈8 Mbps). Consigliata per la maggior parte degli utenti.</translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation>L&apos;opzione che richiede meno banda (≈4 Mbps). Adatta a connessioni più lente o hardware meno recente.</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Video web</translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation>Determina automaticamente le impostazioni dei percorsi web</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Esegui test…</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Regione di download</translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation>Regione del server per i download dei video. Seleziona la regione più vicina a te per la massima velocità di download.</translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation>Opzioni di qualità</translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation>Posizione di download dei file video</translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation>Cambia posizione di download</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>Video locali</translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation>Per aggiungere i tuoi video, copia i file video (.mp4/.avi) e i relativi file di controllo in una delle cartelle qui sotto. I file di controllo possono essere GPX (.gpx), CycleOps Virtual Training (.xml) o Tacx Fortius (.rlv/.pgmf).</translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation>Aggiungi cartella video</translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation>Rimuovi la cartella video selezionata</translation>
    </message>
</context>
<context>
    <name>ShellNotice</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation>Strade vere, per il tuo rullo smart.</translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation>© %1 Velorin Motion Labs. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>StaleSensors</name>
    <message>
        <source>Power meter</source>
        <translation>Misuratore di potenza</translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation>Rullo smart</translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation>Cardiofrequenzimetro</translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation>Sensore di velocità e cadenza</translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation>Sensore di cadenza</translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation>Sensore di velocità</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Checking Terms &amp; Conditions</source>
        <translation>Verifica dei Termini e condizioni</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation>Non accetto</translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation>Ci ripenso</translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation>Rifiuti davvero?</translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation>Se non accetti questi termini e condizioni non potrai usare Velorinox</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Account disattivato</translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation>L&apos;account con indirizzo e-mail %1 è disattivato.</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>L&apos;account con indirizzo e-mail %1 non può accedere.&lt;br&gt;Visita %2 per i dettagli</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Account sconosciuto</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>L&apos;account con indirizzo e-mail %1 non esiste.&lt;br&gt;Crea un account su %2</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Errore di autenticazione</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Si è verificato un errore durante l&apos;autenticazione.&lt;br&gt;Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Si è verificato un errore durante l&apos;autenticazione.&lt;br&gt;Controlla la connessione a Internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Dettagli:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation>Se non esegui l&apos;autenticazione, non puoi usare Velorinox&lt;br&gt;Vuoi riprovare?</translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation>Verifica del tuo account…</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation>L&apos;account con indirizzo e-mail %1 non esiste.&lt;br&gt;Crea un account su %2.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation>L&apos;accesso non è riuscito.&lt;br&gt;Visita %1 per i dettagli</translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation>Impossibile accedere. Controlla la connessione a Internet. Premi OK per riprovare, Annulla per ignorare e continuare in modalità offline.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation>Caricamento dei percorsi…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation>Impossibile scaricare l&apos;elenco dei percorsi. Premi OK per riprovare, Annulla per ignorare e continuare in modalità offline.</translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation>Pedalata epica</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Pedalata enorme</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grande pedalata</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Pedalata solida</translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Pedalata breve</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronzo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Reale</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leggenda</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Immortale</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Trascendente</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Eterno</translation>
    </message>
    <message>
        <source>Rider level: %1</source>
        <translation>Livello ciclista: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Anello</numerusform>
            <numerusform>%1 Anelli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation>%1 alla prossima stella</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 per arrivare a %2</translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Anello</numerusform>
            <numerusform>+%1 Anelli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation>Accetto questi termini e condizioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Caricamento screenshot</translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation>Impossibile creare lo screenshot</translation>
    </message>
</context>
<context>
    <name>TimeDialItem</name>
    <message>
        <source>Q</source>
        <extracomment>The time above is the whole ride queue&apos;s; about three characters fit.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>In a workout ride: the workout&apos;s time left; about four characters fit.</extracomment>
        <translation>RESTA</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation>GIRO</translation>
    </message>
</context>
<context>
    <name>TrainingDayPicker</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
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
        <translation>%1 % pedalato</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Fatto all&apos;aperto</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Scegli un percorso</translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation>Il tuo piano · settimana %1</translation>
    </message>
    <message>
        <source>View plan</source>
        <translation>Vedi piano</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation>Gli allenamenti sono calibrati sull&apos;FTP: %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Il mio piano</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Allenamenti</translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation>Impossibile caricare la sezione Allenamento.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation>Hai completato %1!</translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation>Scegli il tuo prossimo piano</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Oggi · %1</translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation>Prossima · %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation>Sforzo massimo · %1% FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Settimana %1 di %2</translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation>Impostazioni del piano</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Informazioni sul piano</translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation>Abbandona il piano</translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation>Abbandonare questo piano?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Prossima: %1 · %2</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Settimana %1</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Tutti i piani</translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation>I piani di allenamento arriveranno presto.</translation>
    </message>
    <message>
        <source>Training days</source>
        <translation>Giorni di allenamento</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Se perdi una sessione</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation>Il piano mantiene le sue date e finisce in tempo.</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Mantieni tutte le sessioni</translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation>Le sessioni mancate si spostano ai tuoi prossimi giorni di allenamento.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 di %n sessione completata</numerusform>
            <numerusform>%1 di %n sessioni completate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n mancata</numerusform>
            <numerusform>%n mancate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 di %n sessione completata. Ottimo lavoro – passiamo al prossimo?</numerusform>
            <numerusform>%1 di %n sessioni completate. Ottimo lavoro – passiamo al prossimo?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 pedalata / settimana</numerusform>
            <numerusform>%1 pedalate / settimana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 settimana</numerusform>
            <numerusform>%1 settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Scegline almeno %n. I nuovi giorni spostano le tue prossime sessioni, a partire da oggi.</numerusform>
            <numerusform>Scegline almeno %n. I nuovi giorni spostano le tue prossime sessioni, a partire da oggi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 di %n fatta</numerusform>
            <numerusform>%1 di %n fatte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n pedalata</numerusform>
            <numerusform>%n pedalate</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to scale workouts to your FTP.</source>
        <translation>Accedi per adattare gli allenamenti alla tua FTP.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation>Stai seguendo questo piano.</translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation>Stai seguendo %1. Un piano alla volta mantiene il carico giusto – completalo o abbandonalo in Il mio piano per iniziare questo.</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Il mio piano</translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation>Inizia questo piano</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Se perdi una sessione</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation>Finisce in tempo</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Mantieni tutte le sessioni</translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation>Si sposta al prossimo giorno di allenamento</translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation>Inizia il piano</translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation>Piani di allenamento</translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation>Impossibile caricare questo piano.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation>Pedalate / settimana</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Per week</source>
        <translation>A settimana</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Allenamenti</translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation>Carico settimanale (TSS)</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Settimana per settimana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Settimana %1</translation>
    </message>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Giorni di allenamento · scegline almeno %n</numerusform>
            <numerusform>Giorni di allenamento · scegline almeno %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation>Scegli un percorso</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation>Clic sull&apos;intestazione: ordina · doppio clic su un allenamento: scegli percorso</translation>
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
        <translation>Cerca allenamenti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Miei</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation>Durata, TSS, intensità</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation>Intensità (IF)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation>Aggiungi i tuoi file .zwo, .erg o .mrc in %1 e compariranno qui.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IF</source>
        <translation>IF</translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation>Caricamento allenamenti…</translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation>Nessun allenamento corrispondente.</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 di %3</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Per pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Di %1</translation>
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
        <translation>Seleziona un allenamento per vederne i dettagli.</translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation>Tutti gli allenamenti</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Sforzo massimo</translation>
    </message>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n allenamento</numerusform>
            <numerusform>%n allenamenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 allenamento</numerusform>
            <numerusform>%1 allenamenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnopenedLinkNotice</name>
    <message>
        <source>Your web browser could not be opened. Open this address in a web browser on this computer:</source>
        <translation>Non è stato possibile aprire il browser web. Apri questo indirizzo in un browser web su questo computer:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. You can find it here:</source>
        <translation>Non è stato possibile aprire la cartella in un file manager. La trovi qui:</translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durata stimata</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Crea nuovo tracciato</translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation>Rimuovi tracciato</translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation>Informazioni su questo percorso</translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation>Mostra anteprima nel browser</translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation>Scarica per pedalare senza streaming</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Torna all&apos;elenco</translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation>Seleziona percorso</translation>
    </message>
    <message>
        <source>No ride selected</source>
        <translation>Nessun percorso selezionato</translation>
    </message>
    <message>
        <source>Choose a ride in the list to see its picture, figures and courses here.</source>
        <translation>Scegli un percorso nell&apos;elenco per vederne qui la foto, i dati e i tracciati.</translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation>Scegli un allenamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation>Scegli allenamento</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation>Clic sull&apos;intestazione: ordina · doppio clic su un allenamento: sceglilo</translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation>Allenamento in pausa, riprendi a pedalare per continuare.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation>PROS. INT</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation>INT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation>%1 DI %2</translation>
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
        <translation>Pedalata libera  ·  ancora %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>ancora %1</translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation>Prossimo: %1 di pedalata libera</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Prossimo: %1 a %2</translation>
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
        <translation>Usa il server di staging</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>Avvia in finestra</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Arresto anomalo volontario (prova il gestore dei crash)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Già avviato</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>Un&apos;altra istanza di Velorinox è già in esecuzione!</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation>Autorizzazione Bluetooth negata. Apri Impostazioni di Sistema &gt; Privacy e sicurezza &gt; Bluetooth, attiva Velorinox e riprova.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation>riuscito</translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation>operazione non supportata</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>parametro non valido</translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation>operazione non riuscita</translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation>controllo non consentito</translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation>risultato sconosciuto %1</translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation>Impossibile aprire il Fitness Machine Service.</translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation>Il dispositivo non offre il Fitness Machine Service (0x1826).</translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation>Caratteristica Indoor Bike Data (0x2AD2) mancante.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation>La tua fascia cardio</translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation>Il tuo misuratore di potenza</translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation>Il tuo sensore di velocità / cadenza</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation>Impossibile aprire il servizio.</translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation>Il dispositivo non offre il servizio %1.</translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation>Caratteristica di misura %1 mancante.</translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation>Descrittore CCCD mancante.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation>Impossibile aprire il servizio Tacx FE-C.</translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation>Il dispositivo non offre il servizio Tacx FE-C (6e40fec1).</translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation>Nessuna caratteristica di controllo Tacx FE-C scrivibile (fec2/fec3).</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation>Accedi con un altro utente</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation>La potenza virtuale non serve: è associato un sensore di potenza.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation>  (Tacx Road Feel)</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. Plug one in and open this dialog again, or ride with Fixed Power.</source>
        <translation>Questo computer non ha né una chiavetta USB ANT+ né un adattatore Bluetooth, quindi non si può trovare alcun sensore. Collegane uno e riapri questa finestra, oppure pedala con potenza fissa.</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Trovata</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Non trovata</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>This name belongs to a configuration this account can&apos;t use. Choose another name.</source>
        <translation>Questo nome appartiene a una configurazione che questo account non può usare. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation>Inattivo.</translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation>Sensori fitness</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frequenza cardiaca</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation>Velocità e cadenza</translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation>Rullo smart (FTMS)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scansione in corso…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Errore di scansione: %1</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Disconnesso.</translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation>Errore del sensore: %1</translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation>Connesso — in attesa delle notifiche FC…</translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation>Connesso — in attesa delle notifiche di potenza…</translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation>Connesso — in attesa delle notifiche CSC…</translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation>Connesso — iscritto alle caratteristiche FTMS.</translation>
    </message>
    <message>
        <source>Connected — subscribing to FTMS characteristics…</source>
        <translation>Connesso — iscrizione alle caratteristiche FTMS in corso…</translation>
    </message>
    <message>
        <source>Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.</source>
        <translation>Connesso — ma il rullo ha rifiutato l’iscrizione alle sue caratteristiche FTMS, quindi i suoi valori potrebbero non arrivare.</translation>
    </message>
    <message>
        <source>Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.</source>
        <translation>Connesso — questo rullo non ha il Control Point FTMS, quindi non accetta potenza obiettivo, pendenza né arresto.</translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation>Controllo del rullo concesso — ora i comandi ERG / SIM hanno effetto.</translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation>Controllo del rullo negato: %1</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation>“%1” è già connesso tramite la tua configurazione sensori attiva, e Bluetooth LE consente una sola connessione per dispositivo. Per provarlo qui, passa in Impostazioni → Sensori a una configurazione che non lo include, poi riapri questa finestra.</translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation>Impossibile determinare il tipo di sensore del dispositivo selezionato. Scegli invece un tipo specifico.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation>Premi prima “Richiedi controllo” — il rullo deve concedere il controllo prima che la potenza obiettivo ERG abbia effetto.</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation>Premi prima “Richiedi controllo” — il rullo deve concedere il controllo prima che la pendenza SIM abbia effetto.</translation>
    </message>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Scansione terminata — %n dispositivo trovato.</numerusform>
            <numerusform>Scansione terminata — %n dispositivi trovati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation>Data di pubblicazione, dalla più recente</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nome del percorso</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popolarità</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>All rides</source>
        <translation>Tutti i percorsi</translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation>I miei percorsi preferiti</translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation>I miei percorsi in programma</translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation>Percorsi non ancora completati</translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation>Percorsi completati</translation>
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
        <translation>Impossibile raggiungere il server Velorinox. Controlla la connessione e riprova.</translation>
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
        <translation>&lt;b&gt;Misurazione non riuscita&lt;/b&gt; — controlla la connessione a Internet ed esegui di nuovo il test.</translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation>Download del file di prova</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test in corso</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation>Disattivata (nessuna mappa)</translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation>Mappa outdoor</translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ancora nessuna configurazione sensori. Fai clic su &lt;b&gt;Configura sensori&lt;/b&gt; qui sopra, oppure salta questo passo (puoi sempre configurare i sensori in seguito da Impostazioni → Sensori).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configurazioni salvate:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;Al termine della configurazione guidata puoi modificarle o aggiungerne altre da Impostazioni → Sensori.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Impostazioni attuali:&lt;/b&gt;&lt;br/&gt;Regione di download: %1&lt;br/&gt;Qualità video: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Fai clic su &lt;b&gt;Esegui test&lt;/b&gt; qui sopra per rilevare automaticamente le impostazioni ottimali, oppure salta il passo per mantenere questi valori.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation>Caricamento dei log…</translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation>Caricamento dei log… %1%</translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation>Log caricati — la descrizione del problema è stata inviata insieme ai log.
</translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation>Salvataggio dei log su file…</translation>
    </message>
    <message>
        <source>Your problem description could not be sent with them.</source>
        <translation>Non è stato possibile inviare la descrizione del problema insieme ai log.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test della connessione...</translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation>Connesso a Strava: le tue attività verranno caricate automaticamente su %1.</translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation>Connettiti a Strava per caricare automaticamente le tue attività su %1.</translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation>Connesso a TrainingPeaks: le tue attività verranno caricate automaticamente su %1.</translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation>Connettiti a TrainingPeaks per caricare automaticamente le tue attività su %1.</translation>
    </message>
    <message>
        <source>Sign in first: your API key is saved with your Velorinox account. Nothing was saved.</source>
        <translation>Accedi prima: la tua chiave API viene salvata con il tuo account Velorinox. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The API key could not be stored on this computer, so nothing was saved. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then save again.</source>
        <translation>Impossibile salvare la chiave API su questo computer, quindi non è stato salvato nulla. Verifica che il portachiavi sia sbloccato e che la cartella delle impostazioni di Velorinox sia scrivibile, poi salva di nuovo.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation>

Nota: il file non contiene informazioni sulla distanza.</translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation>Il file non è di questo percorso e tracciato</translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation>Questo file non è stato registrato su questo percorso e tracciato. Velorinox non potrà usarlo.%1</translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation>Attività duplicata</translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation>Questo file contiene un&apos;attività già presente nel tuo database.</translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation>Ciclista sconosciuto</translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation>Attività non aggiunta</translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation>Velorinox non è riuscito a salvare questa attività. Il nome del ciclista potrebbe appartenere già a un ciclista di questo computer, ad esempio al tuo account: cambia il nome e premi di nuovo OK.</translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation>Attività aggiunta</translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation>L&apos;attività è stata aggiunta e può essere usata come avversario</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation>Nessuna chiavetta USB ANT trovata</translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation>Velorinox non è riuscito a trovare una chiavetta USB ANT. Per funzionare, Velorinox ha bisogno di una chiavetta USB ANT.</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Account disattivato</translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation>L&apos;account con indirizzo e-mail %1 è stato disattivato.&lt;br&gt;Visita %2 per i dettagli</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>L&apos;account con indirizzo e-mail %1 non può accedere.&lt;br&gt;Visita %2 per i dettagli</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Account sconosciuto</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>L&apos;account con indirizzo e-mail %1 non esiste.&lt;br&gt;Crea un account su %2</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Si è verificato un errore durante l&apos;autenticazione.&lt;br&gt;Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Si è verificato un errore durante l&apos;autenticazione.&lt;br&gt;Controlla la connessione a Internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Dettagli:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Errore di autenticazione</translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation>Rimuovere la configurazione sensori?</translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation>La configurazione sensori %1 verrà rimossa.
Confermi?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation>Disconnetti da Strava</translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation>Vuoi disconnetterti da Strava?&lt;br&gt;Le tue pedalate non verranno più caricate su Strava.</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation>Disconnetti da TrainingPeaks</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation>Vuoi disconnetterti da TrainingPeaks?&lt;br&gt;Le tue pedalate non verranno più caricate su TrainingPeaks.</translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation>Disconnetti da Intervals.icu</translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation>Vuoi cancellare la chiave API di Intervals.icu salvata?&lt;br&gt;Le pedalate non verranno più caricate su Intervals.icu.</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Cambio lingua</translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation>La nuova lingua sarà attiva dal prossimo avvio di Velorinox.</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Carica log</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation>Impossibile cambiare account utente.</translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation>Impossibile aggiungere la cartella</translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation>La cartella è già configurata come cartella video</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation>La modifica del gruppo di canali ANT avrà effetto solo dopo il riavvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation>Impossibile connettersi a Strava</translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation>Connesso a Strava</translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation>Velorinox ora è connesso a Strava.&lt;br&gt;Le pedalate verranno caricate su Strava dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation>Impossibile connettersi a TrainingPeaks</translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation>Connesso a TrainingPeaks</translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation>Velorinox ora è connesso a TrainingPeaks.&lt;br&gt;Le pedalate verranno caricate su TrainingPeaks dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation>Apri cartella RLV</translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation>Seleziona la posizione di download</translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation>Scegli la cartella dei file delle pedalate</translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation>Impossibile scrivere nella cartella</translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation>Impossibile scrivere nella cartella %1: scegli un&apos;altra cartella o modifica i permessi.</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.

They apply until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save them.</source>
        <translation>Impossibile salvare le impostazioni in %1.

Restano valide fino alla chiusura di Velorinox. Assicurati che questo file e la sua cartella siano scrivibili, poi apri e chiudi di nuovo le impostazioni per salvarle.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Impossibile salvare la configurazione sensori in %1.

Resta valida fino alla chiusura di Velorinox. Assicurati che questo file e la sua cartella siano scrivibili, poi apri e chiudi di nuovo le impostazioni per salvarla.</translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configurazione sensori non salvata</translation>
    </message>
    <message>
        <source>Sign out from %1?

This computer then forgets your rider profile: your weights, your trainer settings and the services you connected. You can sign back in at any time.</source>
        <translation>Vuoi uscire dall&apos;account %1?

Questo computer dimentica poi il tuo profilo del ciclista: i tuoi pesi, le impostazioni del rullo e i servizi che hai collegato. Puoi accedere di nuovo in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Velorinox could not remove the connection from this computer, so nothing was disconnected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then disconnect again.</source>
        <translation>Velorinox non è riuscito a rimuovere la connessione da questo computer, quindi non è stato disconnesso nulla. Verifica che il portachiavi sia sbloccato e che la cartella delle impostazioni di Velorinox sia scrivibile, poi disconnetti di nuovo.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::QueueBuilderBackend</name>
    <message>
        <source>This ride cannot be queued: its video or its distance data is missing.</source>
        <translation>Questo percorso non può essere messo in coda: mancano il video o i dati di distanza.</translation>
    </message>
    <message>
        <source>%1 cannot be queued: its video or its distance data is missing.</source>
        <translation>%1 non può essere messo in coda: mancano il video o i dati di distanza.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation>Seleziona per percorrere più giri del tracciato</translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation>Il percorso non è un anello</translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation>Seleziona un allenamento in modalità ERG</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Nessun allenamento selezionato</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creato da %1</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation>%1 è ancora in download. Attendi che finisca, oppure torna indietro e metti in pausa o elimina il download.</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Inizia pedalata</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation>Sopra il video</translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation>Sotto il video</translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation>Completo — tutte le metriche</translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation>Essenziale — Tempo, Frequenza cardiaca, Potenza, Velocità</translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation>Allenamento — Tempo, Frequenza cardiaca, Cadenza, Potenza, Bilanciamento S/D</translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation>Percorso — Tempo, Potenza, Velocità, Distanza, Pendenza</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation>20% - Leggerissima</translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation>40% - Leggera</translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation>60% - Media</translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation>80% - Forte</translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation>100% - Piena</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation>Altitudine attuale</translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation>Nessuna media</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 secondi</translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RiderProfilePaneBackend</name>
    <message>
        <source>no adjustment</source>
        <translation>nessuna correzione</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation>Moltiplicatore pendenza: %1 volta</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation>Moltiplicatore pendenza: %1 volte</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Alternative 1</source>
        <translation>Alternativo 1</translation>
    </message>
    <message>
        <source>Alternative 2</source>
        <translation>Alternativo 2</translation>
    </message>
    <message>
        <source>No power measurement. Power fixed to %1 watts.
Road Speed is calculated using this power.</source>
        <translation>Nessuna misura di potenza. Potenza fissata a %1 watt.
La velocità su strada viene calcolata con questa potenza.</translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation>Potenza misurata dal misuratore di potenza o dal rullo smart.
La velocità su strada viene calcolata con questa potenza.</translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation>La potenza viene stimata dal sensore di velocità e dalla curva di potenza del rullo.
La velocità su strada viene calcolata da questa potenza.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 — %2 — non si è connesso nell&apos;ultima pedalata (%n), mentre gli altri sensori sì. Velorinox continua a cercarlo ogni volta che pedali.</numerusform>
            <numerusform>%1 — %2 — non si è connesso nelle ultime %n pedalate, mentre gli altri sensori sì. Velorinox continua a cercarlo ogni volta che pedali.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation>Riprova il caricamento</translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation>Alcune attività non sono ancora state caricate. Le tue pedalate sono salvate in locale e il caricamento verrà ritentato automaticamente al prossimo avvio di Velorinox. Se un servizio resta non disponibile, verifica che sia ancora connesso in %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Impostazioni → Integrazioni</translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation>Tutte le attività in sospeso sono state caricate con successo.</translation>
    </message>
    <message>
        <source>No ride is waiting for an upload any more.</source>
        <translation>Nessuna pedalata è più in attesa di caricamento.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation>Il servizio delle mappe ha rifiutato la mappa (%1)</translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation>Impossibile caricare le tessere della mappa (%1)</translation>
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
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Domani, %1</translation>
    </message>
    <message>
        <source>this workout</source>
        <translation>questo allenamento</translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation>Fatto all&apos;aperto?</translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation>Segnare &lt;b&gt;%1&lt;/b&gt; come fatto?</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Segna come fatto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation>Usalo solo se hai svolto l&apos;allenamento fuori da Velorinox. Viene conteggiato come completato e non si può annullare.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation>Impossibile raggiungere Velorinox – riprova.</translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation>Stai già seguendo un piano – vedi Il mio piano.</translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation>Non ha funzionato – controlla le tue scelte e riprova.</translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation>Quella sessione non può più essere modificata.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 pedalata · %2 · TSS %3</numerusform>
            <numerusform>%1 pedalate · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Scegli almeno %n giorno di allenamento – la settimana più intensa ha %n pedalata.</numerusform>
            <numerusform>Scegli almeno %n giorni di allenamento – la settimana più intensa ha %n pedalate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Scegli almeno %n giorno di allenamento – una delle prossime settimane ha %n pedalata.</numerusform>
            <numerusform>Scegli almeno %n giorni di allenamento – una delle prossime settimane ha %n pedalate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation>Rimuovere il tracciato personalizzato?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation>Vuoi davvero rimuovere il tracciato personalizzato &lt;i&gt;%1&lt;/i&gt;?</translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation>Scaricato, condiviso con te</translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation>Condiviso, non completato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation>È in corso il download di un altro file video</translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation>Scarica il file video per evitare lo streaming durante la pedalata</translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation>Questo file video è condiviso con te. Deve essere eliminato dal proprietario</translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation>Elimina il video scaricato per liberare spazio sul computer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation>Download già in corso</translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation>Download già in corso: &lt;b&gt;%1&lt;/b&gt;. Attendi che un download finisca, oppure prima metti in pausa o elimina uno dei download.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation>Impossibile verificare i tuoi download</translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation>Velorinox non è riuscito a caricare dal server l&apos;elenco dei tuoi download, quindi il download non è partito. Sta riprovando ora: attendi un momento, poi fai di nuovo clic su Scarica. Se continua a succedere, controlla la connessione o riavvia Velorinox.</translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation>Numero massimo di download raggiunto</translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation>Elimina video scaricato</translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation>Eliminare il video scaricato? Potrai comunque pedalare su questo percorso in streaming o scaricarlo di nuovo.</translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation>File video troppo grande</translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation>Non c&apos;è abbastanza spazio per scaricare %1.&lt;br&gt;Servono %2 MB, ma sono liberi solo %3 MB.</translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation>Download interrotto</translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation>Il download di %1 è stato interrotto.&lt;br&gt;%2&lt;br&gt;Puoi avviare di nuovo il download dalla pagina del percorso.</translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation>Impossibile rimuovere il download</translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation>Impossibile rimuovere il download, riprova più tardi.</translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation>%1% · mancano %2</translation>
    </message>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Il tuo account può conservare fino a %n percorso scaricato. Eliminane uno tra questi per scaricarne un altro:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Il tuo account può conservare fino a %n percorsi scaricati. Eliminane uno tra questi per scaricarne un altro:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation>Il download anticipato è disattivato per il tuo account utente</translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation>Un percorso è ancora in download. Attendi che finisca (o annullalo), poi cambia la posizione.</translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation>Spostamento dei percorsi scaricati nella nuova posizione…</translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation>Al momento non è possibile cambiare la posizione di download (è attiva una pedalata o un download). Riprova più tardi.</translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Posizione di download cambiata. %n percorso scaricato spostato.</numerusform>
            <numerusform>Posizione di download cambiata. %n percorsi scaricati spostati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation>Posizione di download cambiata.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation>Creato da %1</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distanza attuale</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n dei tuoi percorsi si collega a un altro, quindi lo percorrerai come un&apos;unica pedalata continua.</numerusform>
            <numerusform>%n dei tuoi percorsi si collegano uno all&apos;altro, quindi li percorrerai come un&apos;unica pedalata continua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n dei tuoi percorsi si collega ad altri in più gruppi, quindi percorrerai ogni gruppo come un&apos;unica pedalata continua.</numerusform>
            <numerusform>%n dei tuoi percorsi si collegano uno all&apos;altro in più gruppi, quindi percorrerai ogni gruppo come un&apos;unica pedalata continua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation>Vuoi salvare ogni gruppo su Strava, TrainingPeaks e intervals.icu come UNICA attività?</translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation>In ogni caso, ogni pedalata viene salvata singolarmente su Velorinox, quindi i tuoi risultati e le posizioni in classifica non cambiano.</translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation>Percorsi che si collegano</translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation>Segmento %1 di %2</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation>Salvataggio della pedalata...</translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation>Uscita con download anticipato in corso</translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation>Stai scaricando i video di:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Vuoi davvero uscire?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::network::ThirdPartyUploadClient</name>
    <message>
        <source>Sign in to Velorinox first: the connection is kept with your account. Nothing was connected.</source>
        <translation>Accedi prima a Velorinox: la connessione viene conservata con il tuo account. Non è stato collegato nulla.</translation>
    </message>
    <message>
        <source>Velorinox could not store the connection on this computer, so nothing was connected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then connect again.</source>
        <translation>Velorinox non è riuscito a salvare la connessione su questo computer, quindi non è stato collegato nulla. Verifica che il portachiavi sia sbloccato e che la cartella delle impostazioni di Velorinox sia scrivibile, poi collegati di nuovo.</translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation>Mancano %1%2, %3%4 da salire, prossimo %5 al %6%</translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation>Mancano %1%2, %3%4 da salire, pendenza media %6%</translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation>Giro più veloce</translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation>Non autenticato</translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation>Velorinox è in modalità offline. Riavvia ed esegui l&apos;autenticazione.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Impostazioni → Sensori</translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation>Nessun sensore configurato</translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation>Apri %1 e fai clic su &lt;b&gt;Crea nuova configurazione (ANT+ / BLE)…&lt;/b&gt; per configurare il rullo e i sensori.</translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation>Il tuo rullo (ANT+ %1)</translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation>Segmento completato</translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation>Segmento %1 di %2 completato</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>Prossimo: %1</translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation>Salva questo segmento e pedala il successivo, salvalo e interrompi la coda, oppure scarta questo segmento.</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Salva e continua</translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation>Salva e termina la coda</translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation>Scarta e termina la coda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation>Questo è l&apos;ultimo segmento della coda.</translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation>Salva e termina</translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation>Scarta e termina</translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation>Interrompere la coda?</translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation>Non hai ancora finito questo segmento.</translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation>%1 W medi</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>You signed out of Velorinox. Click &lt;b&gt;Sign In&lt;/b&gt; in %1 to start this ride.</source>
        <extracomment>%1 is a link to the Account pane of the settings, &quot;Settings → Account&quot;; &quot;Sign In&quot; is its button.</extracomment>
        <translation>Sei uscito da Velorinox. Fai clic su &lt;b&gt;Accedi&lt;/b&gt; in %1 per avviare questa pedalata.</translation>
    </message>
    <message>
        <source>Settings → Account</source>
        <translation>Impostazioni → Account</translation>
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
        <translation>Pedalata libera</translation>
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
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;È disponibile Velorinox %1. Stai usando la versione %2.&lt;/p&gt;&lt;p&gt;Puoi scaricare la nuova versione dal &lt;a href=&quot;%3&quot;&gt;sito web di Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation>Velorinox è aggiornato: stai usando la versione più recente, %1.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo degli aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation>Velorinox non è riuscito a verificare se è disponibile una nuova versione. Riprova più tardi.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No releases of Velorinox for this system are listed yet. You are running version %1.&lt;/p&gt;&lt;p&gt;New versions are announced on the &lt;a href=&quot;%2&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Non ci sono ancora versioni di Velorinox per questo sistema. Stai usando la versione %1.&lt;/p&gt;&lt;p&gt;Le nuove versioni vengono annunciate sul &lt;a href=&quot;%2&quot;&gt;sito di Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation>Cartella dei log non trovata in %1</translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation>Nessun file di log trovato in %1</translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation>Log caricati con successo. Il supporto ti contatterà.</translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation>Caricamento log non riuscito: %1</translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation>Una copia dei log è stata salvata in:
%1

Invia quel file via e-mail a </translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation>Impossibile salvare il pacchetto di log. Verifica che la cartella Velo-Rin esista e che il Desktop sia scrivibile.</translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation>Log salvati in:
%1

Invia quel file via e-mail a </translation>
    </message>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Caricamento log parzialmente non riuscito (%n di %1 riuscito): %2</numerusform>
            <numerusform>Caricamento log parzialmente non riuscito (%n di %1 riusciti): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation>Impossibile scaricare il file di prova</translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation>Impossibile salvare il file di prova scaricato</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloadManager</name>
    <message>
        <source>The video service did not register this download, so it was stopped. Try to download it again later.</source>
        <translation>Il servizio video non ha registrato questo download, perciò è stato interrotto. Riprova a scaricarlo più tardi.</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation>Impossibile ottenere dal server la posizione di download di questo video.</translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation>Dal server sono arrivate informazioni video inattese.</translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation>La connessione si è interrotta durante la verifica del file video.</translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation>Impossibile leggere il file video dal server.</translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation>Impossibile rinnovare il link di download di questo video.</translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation>Impossibile scaricare la parte %1 del video dopo %2 tentativi.</translation>
    </message>
</context>
</TS>
