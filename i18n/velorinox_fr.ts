<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation>Donnez un nom à la configuration</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>Configuration des capteurs</translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation>Clé USB ANT+ :</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Nom de la configuration :</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Home trainer connecté</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Capteur de puissance</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; peut aussi piloter la résistance. L&apos;utiliser comme home trainer connecté ?</translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation>Utiliser comme home trainer connecté</translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation>Capteur de cadence</translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation>Capteur de vitesse</translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation>Cardiofréquencemètre</translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation>Mode de simulation</translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation>Puissance directe</translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation>Puissance virtuelle</translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation>Personnaliser la taille de roue</translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation>Pneu :</translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation>Circonférence personnalisée (mm) :</translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation>Puissance fixe</translation>
    </message>
    <message>
        <source>Bluetooth Adapter:</source>
        <translation>Adaptateur Bluetooth :</translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation>Impossible de charger cet article.</translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation>Rouler sur %1</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rouler</translation>
    </message>
</context>
<context>
    <name>BalanceDialItem</name>
    <message>
        <source>L/R</source>
        <extracomment>Left/right pedal power balance on a dial; display space is tight, about three characters.</extracomment>
        <translation>G/D</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The whole ride queue&apos;s average; display space is tight.</extracomment>
        <translation>F MOY</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>MOY</translation>
    </message>
</context>
<context>
    <name>BleScanDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation>Diagnostic des capteurs BLE</translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation>⚠ &lt;b&gt;Outil de diagnostic.&lt;/b&gt; Il teste un capteur BLE à la fois et &lt;b&gt;ne l&apos;enregistre pas&lt;/b&gt; pour vos sorties.&lt;br&gt;Pour appairer des capteurs et rouler avec, utilisez &lt;b&gt;Ajouter à une configuration…&lt;/b&gt; ci-dessous, ou fermez cette fenêtre et allez dans &lt;b&gt;Paramètres → Capteurs → Créer une configuration (ANT+ / BLE)…&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation>Afficher tous les appareils</translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation>Désactivé : n&apos;affiche que les appareils proposant le type choisi, pour masquer téléviseurs et téléphones. Activé : affiche tous les appareils BLE (pour le débogage).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Terminer le test</translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation>Ajouter à une configuration…</translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation>Ferme ce test et ouvre la fenêtre d&apos;appairage des capteurs, qui enregistre les capteurs pour vos sorties.</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Données en direct</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation>Puissance (W)</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Vitesse (km/h)</translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation>Roue (rpm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation>Temps écoulé (s)</translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation>Contrôle du home trainer (FTMS)</translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation>Demander le contrôle</translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation>Mode ERG :</translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation>Régler la puissance cible (ERG)</translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation>Mode SIM :</translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation>Régler la pente (SIM)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CalmSpinBox</name>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Saisissez un nombre de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation>⟳ synchronisation…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation>⚠ Certaines données de parcours n&apos;ont pas pu être téléchargées — vérifiez votre connexion</translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation>⚠ Connectez-vous pour enregistrer vos parcours</translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation>⚠ Échec de l&apos;enregistrement – veuillez réessayer</translation>
    </message>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n nouveau</numerusform>
            <numerusform>+%n nouveaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation>%1 en selle</translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation>Filtrer par nom de parcours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation>Filtrer par (une partie du) nom du parcours</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation>Filtrer par pays</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation>Téléchargés uniquement</translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation>Afficher uniquement les parcours déjà téléchargés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation>Cyclistes en direct uniquement</translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation>Afficher les parcours sur lesquels d&apos;autres cyclistes roulent en ce moment</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n parcours trouvé</numerusform>
            <numerusform>%n parcours trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation>Aucun parcours situé sur la carte ne correspond à vos filtres.</translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation>Aucun fichier vidéo local pour l&apos;instant</translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation>Impossible de charger les parcours</translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation>Chargement des parcours…</translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation>Aucun parcours ne correspond à vos filtres</translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation>Certaines données de parcours n&apos;ont pas pu être téléchargées. Vérifiez votre connexion Internet et redémarrez Velorinox pour réessayer.</translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation>Le catalogue de parcours est encore en cours de chargement. Patientez un instant, ou vérifiez votre connexion Internet si cela dure.</translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation>Cet onglet affiche vos propres fichiers vidéo (RLV ou MP4, par exemple) provenant des dossiers définis dans Paramètres → Vidéos. Les parcours téléchargés depuis Velorinox restent dans l&apos;onglet Parcours web : activez « Téléchargés uniquement » pour les voir.</translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation>Voir les parcours web</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation>Voir la file (%1)  ▸</translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation>La file est vide — cliquez sur des parcours pour les ajouter</translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation>Parcours web Velorinox</translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation>Parcours installés localement</translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation>Cliquez des parcours pour les ajouter ; ils s&apos;enchaînent.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation>Créer une file</translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation>Ajouter des parcours</translation>
    </message>
    <message>
        <source>Sign in to see the rides</source>
        <translation>Connectez-vous pour voir les parcours</translation>
    </message>
    <message>
        <source>The ride catalog comes with your Velorinox account. Sign in, and it loads.</source>
        <translation>Le catalogue des parcours est lié à votre compte Velorinox. Connectez-vous, et il se charge.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Essayez d&apos;élargir les plages de dénivelé, de difficulté ou de distance, ou videz le champ de recherche pour voir le %n parcours disponible.</numerusform>
            <numerusform>Essayez d&apos;élargir les plages de dénivelé, de difficulté ou de distance, ou videz le champ de recherche pour voir les %n parcours disponibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>Vous avez %n vidéo locale, mais elle ne correspond pas à vos filtres actuels. Essayez d&apos;élargir vos critères de recherche.</numerusform>
            <numerusform>Vous avez %n vidéos locales, mais aucune ne correspond à vos filtres actuels. Essayez d&apos;élargir vos critères de recherche.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation>Ordre du défi</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nom du parcours</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dénivelé positif</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularité</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 sur %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation>✓ Refaire</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rouler</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Athlète</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation>D+</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Tous les défis</translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation>● EN COURS</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge obtenu</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Distance totale</translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation>Dénivelé total</translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation>De la période écoulée</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Tout est terminé</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>Encore %1 à faire</translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation>Défi terminé</translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation>Rang %1 sur %2 en distance</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation>Impossible de charger ce défi.</translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation>Parcours du défi</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation>Classement du défi</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Plus rapides</translation>
    </message>
    <message>
        <source>My position</source>
        <translation>Ma position</translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation>Pas encore de classement – soyez le premier.</translation>
    </message>
    <message>
        <source>This ride is not in your catalogue yet.</source>
        <translation>Ce parcours n&apos;est pas encore dans votre catalogue.</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n parcours</numerusform>
            <numerusform>%n parcours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>sur %n parcours</numerusform>
            <numerusform>sur %n parcours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>Encore %1 à faire en %n jour</numerusform>
            <numerusform>Encore %1 à faire en %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n cycliste</numerusform>
            <numerusform>%n cyclistes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>le top %1 · %n cycliste</numerusform>
            <numerusform>le top %1 · %n cyclistes</numerusform>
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
        <translation>● EN COURS</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation>Période du défi écoulée</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Débute le %1</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Badge obtenu</translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation>Voir le défi</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation>Des défis cyclistes en plusieurs étapes sur les parcours de courses mythiques</translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation>Impossible de charger les défis.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation>Défis en cours</translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation>Défis à venir</translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation>Défis passés</translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation>Terminés depuis un an</translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation>Aucun défi pour le moment – revenez bientôt.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n parcours</numerusform>
            <numerusform>%1 / %n parcours</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to see the challenges and where you stand in them.</source>
        <translation>Connectez-vous pour voir les défis et votre place dans chacun.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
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
        <translation>Copiée</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation>Reprendre la sortie inachevée</translation>
    </message>
    <message>
        <source>Complete Distance</source>
        <translation>Tracé complet</translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Course name</source>
        <translation>Nom du tracé</translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation>Saisissez le nom du tracé</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dénivelé positif</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation>Enregistrer le nouveau tracé</translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation>Donnez un nom au tracé avant d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Move the handles apart to give the course a length</source>
        <translation>Écartez les curseurs pour donner une longueur au tracé</translation>
    </message>
</context>
<context>
    <name>DialItem</name>
    <message>
        <source>PWR</source>
        <extracomment>The power reading&apos;s short name on a dial; display space is tight, about three characters.</extracomment>
        <translation>PUIS</translation>
    </message>
</context>
<context>
    <name>DownloadRegion</name>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Australia/NZ</source>
        <translation>Australie/NZ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test des paramètres vidéo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ce test télécharge quelques fichiers pour mesurer la vitesse de votre connexion : assurez-vous d&apos;être sur une connexion haut débit.&lt;/p&gt;&lt;p&gt;Il lit ensuite une vidéo de test pour déterminer la qualité vidéo que votre ordinateur peut gérer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation>Lancer les tests</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Région de téléchargement</translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation>Région testée</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Débit actuel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation>Meilleure région de téléchargement</translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation>Décodage vidéo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation>Vitesse de décodage</translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation>Qualité vidéo optimale</translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>%1 de moyenne</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max %1</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation>↓ %1</translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation>%1 de la FTP</translation>
    </message>
    <message>
        <source>Average power</source>
        <translation>Puissance moyenne</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Puissance max</translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation>%1 (max %2)</translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation>Équilibre G / D</translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation>Puiss. normalisée</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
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
        <translation>Nouveau record personnel</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Profil d&apos;altitude</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Max %1</translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation>Temps par zone de puissance</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation>Notez ce parcours</translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation>Dans vos favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Retour au calme</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Enregistrer la sortie</translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation>Enter ou S pour enregistrer · Esc pour annuler</translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation>Enter ou S pour enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Anneau · %1</numerusform>
            <numerusform>Anneaux · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation>Terminer et enregistrer la sortie ?</translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation>Enregistrer la sortie ?</translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation>Garder ce parcours dans vos favoris ?</translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation>Ajouter ce parcours aux favoris ?</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation>+%1 derrière le plus rapide</translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation>Meilleur temps !</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.</source>
        <translation>Tracé seul. Votre échauffement et votre retour au calme sont inclus dans les fichiers .fit et .tcx enregistrés.</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit file.</source>
        <translation>Tracé seul. Votre échauffement et votre retour au calme sont inclus dans le fichier .fit enregistré.</translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Bienvenue dans Velorinox</translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation>Votre profil de cycliste</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation>Réseau et qualité vidéo</translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation>Préférences de l&apos;écran de parcours</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>Tout est prêt !</translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation>Préparons votre première sortie. Cela prend environ 2 à 3 minutes.</translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation>Ces valeurs alimentent le moteur physique de la simulation — elles influent sur la vitesse simulée et l&apos;effort en montée.</translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation>Appairez votre home trainer connecté ou votre capteur de puissance, ainsi que vos éventuels capteurs de fréquence cardiaque, de cadence ou de vitesse. Vous pouvez aussi le faire plus tard.</translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation>Nous choisirons la région de téléchargement Velorinox la plus rapide et vous recommanderons la meilleure qualité vidéo que votre matériel peut gérer.</translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation>L&apos;apparence de l&apos;écran pendant que vous pédalez. Tous ces réglages peuvent être modifiés plus tard dans Paramètres → Expérience en selle.</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>Configuration terminée !</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nous allons passer en revue :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Profil du cycliste&lt;/b&gt; — unités (métriques/impériales), poids, poids du vélo (utilisés par la simulation physique de la sortie)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Capteurs&lt;/b&gt; — fréquence cardiaque, puissance, cadence et home trainer connecté si vous en avez&lt;/li&gt;&lt;li&gt;&lt;b&gt;Réseau &amp;amp; qualité vidéo&lt;/b&gt; — choix de la meilleure région de téléchargement et de la HD/4K selon votre ordinateur&lt;/li&gt;&lt;li&gt;&lt;b&gt;Préférences de l&apos;écran de parcours&lt;/b&gt; — disposition, carte et options d&apos;affichage pendant la sortie&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tout ce que vous réglez ici pourra être modifié plus tard dans &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Cliquez sur &lt;b&gt;Suivant&lt;/b&gt; quand vous êtes prêt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation>Une valeur approximative suffit ; vous pourrez l&apos;affiner plus tard.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Impérial (lbs)</translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation>Poids du cycliste</translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation>Poids du vélo de route</translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fenêtre d&apos;appairage recherche les capteurs Bluetooth (BLE) et ANT+ (si une clé USB est branchée) et enregistre vos capteurs sous forme de configuration nommée.&lt;/p&gt;&lt;p&gt;Il vous faudra un home trainer ou un capteur de puissance configuré avant votre première sortie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation>Configurer les capteurs…</translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le test vérifie deux choses :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;La vitesse de téléchargement&lt;/b&gt; depuis chaque région (Amérique du Nord, Europe). La plus rapide devient votre région par défaut.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Le décodage vidéo&lt;/b&gt; : le nombre d&apos;images par seconde que votre ordinateur peut décoder. À partir de 100 fps, vous obtenez la 4K UHD ; de 50 à 100 fps, la 1080 HD ; en dessous de 50 fps, la 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Cela prend environ 30 secondes. Si vous passez ce test, Velorinox utilise la 1080 HD et la région de votre compte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Lancer le test…</translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation>Placer les données et le profil sous la vidéo</translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation>Activé : les données et le profil d&apos;altitude se placent sous la vidéo, qui rétrécit pour leur faire de la place. Désactivé : ils s&apos;affichent par-dessus la vidéo.</translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation>Afficher les points d&apos;intérêt pendant les sorties</translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation>Des repères d&apos;information apparaissent aux endroits remarquables du parcours (sommets, entrées de villes, etc.).</translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation>Colorer la puissance selon la zone d&apos;entraînement</translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation>L&apos;affichage de la puissance prend la couleur de votre zone de puissance (bleu/vert/jaune/orange/rouge/violet) pour que vous lisiez votre intensité d&apos;un coup d&apos;œil.</translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation>Carte pendant la sortie :</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez sur &lt;b&gt;Terminer&lt;/b&gt;, puis choisissez un parcours dans &lt;b&gt;Parcours&lt;/b&gt; pour commencer. Vos réglages s&apos;appliquent immédiatement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Raccourcis clavier pratiques pendant une sortie&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Basculer en plein écran&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Marquer un tour&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Afficher/masquer la carte&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Afficher/masquer les données du tour&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Changer la vue du profil&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Faire une capture d&apos;écran&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Changer la vue des données&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Terminer la sortie&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Régler la puissance cible (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Activer/désactiver le mode ERG&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Appuyez sur &lt;b&gt;H&lt;/b&gt; pendant une sortie pour voir tous les raccourcis.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Besoin de modifier quelque chose ? Ouvrez les &lt;b&gt;Paramètres&lt;/b&gt; à tout moment grâce à l&apos;engrenage en bas de la barre de gauche. Pour relancer cet assistant, allez dans &lt;b&gt;Paramètres → Général → Relancer l&apos;assistant de configuration&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation>Nouveau parcours</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <source>App release</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation>%1 de dénivelé</translation>
    </message>
    <message>
        <source>~%1 min</source>
        <translation>~%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Anneau</numerusform>
            <numerusform>%1 Anneaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Sortie courte</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Belle sortie</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grosse sortie</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Très grosse sortie</translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation>Sortie épique</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation>Sur le site web</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Royal</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Immortel</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transcendant</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Éternel</translation>
    </message>
    <message>
        <source>Welcome back, %1</source>
        <translation>Bon retour, %1</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation>Le plus haut niveau — l&apos;équivalent de tout notre catalogue parcouru.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; avant le niveau &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Anneau avant la prochaine étoile</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Anneaux avant la prochaine étoile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Cette semaine : %1 Anneau</numerusform>
            <numerusform>Cette semaine : %1 Anneaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation>%1 %2 % par rapport à la semaine dernière</translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>À votre rythme récent : %1 dans environ %n sortie</numerusform>
            <numerusform>À votre rythme récent : %1 dans environ %n sorties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>À votre rythme récent : %1 dans environ %n semaine</numerusform>
            <numerusform>À votre rythme récent : %1 dans environ %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>À votre rythme récent : %1 dans environ %n mois</numerusform>
            <numerusform>À votre rythme récent : %1 dans environ %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation>Chaque sortie rapporte des Anneaux : 1 par kilomètre, plus 1 par tranche de 30 mètres de montée. Une sortie qui se termine plus bas qu&apos;elle n&apos;a commencé rend 1 Anneau par tranche de 30 mètres de descente nette, mais rapporte toujours au moins la moitié de ses kilomètres. Votre total ne baisse jamais, vos niveaux non plus. Chaque niveau jusqu&apos;à Transcendant compte 5 étoiles.</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Semaine %1 sur %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>New ride</source>
        <translation>Nouveau parcours</translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation>Les mieux notés, pas encore faits</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation>Durée est.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>On the website</source>
        <translation>Sur le site web</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rouler</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Lire la suite</translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation>Certaines sorties n&apos;ont pas encore été envoyées. Elles sont enregistrées sur cet ordinateur et un nouvel envoi est tenté à chaque démarrage de Velorinox.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation>Impossible de charger votre écran d&apos;accueil. Vos parcours restent à portée de clic, dans Parcours.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Bienvenue dans Velorinox</translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation>Choisissez votre premier parcours : près de 1 000 parcours réels filmés sur place, des cols alpins aux routes côtières. Vos sorties, vos défis et vos progrès apparaîtront ici.</translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation>Voir les parcours</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation>Votre tableau de bord</translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation>NIVEAU DU CYCLISTE</translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation>ANNEAUX</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>EXPLORATEUR</translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation>Pas encore faits →</translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation>Entraînement du jour</translation>
    </message>
    <message>
        <source>Your training</source>
        <translation>Votre entraînement</translation>
    </message>
    <message>
        <source>My training</source>
        <translation>Mon entraînement</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation>Prochaine — %1</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Choisir un parcours</translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation>Rien de prévu prochainement — ouvrez Mon entraînement pour voir votre plan.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Toutes les actualités</translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation>Vos défis</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Tous les défis</translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation>✓ Badge obtenu</translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation>Sorties récentes</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Toutes les activités</translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation>Refaire le parcours</translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation>Parcours les mieux notés que vous n&apos;avez pas faits</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 parcours sur %n</numerusform>
            <numerusform>%1 parcours sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n cycliste en ligne</numerusform>
            <numerusform>%n cyclistes en ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n en selle</numerusform>
            <numerusform>%n en selle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; sur %2 parcours terminé · &lt;b&gt;%3 %&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; sur %2 parcours terminés · &lt;b&gt;%3 %&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 sur %n séance effectuée</numerusform>
            <numerusform>%1 sur %n séances effectuées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n parcours planifié</numerusform>
            <numerusform>Les %n parcours planifiés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distance actuelle</translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation>Aucun cycliste ne roule actuellement sur ce parcours.</translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation>Chargez un fichier de sortie (FIT ou TCX) issu d&apos;une sortie précédente.</translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation>Utilisez un fichier FIT ou TCX enregistré sur ce parcours et ce tracé : l&apos;une de vos sorties Velorinox, un export de Strava ou le fichier d&apos;un autre cycliste.</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation>Choisir un fichier TCX</translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation>Nom du cycliste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connectez-vous une fois avec votre compte Google ; Velorinox vous connectera ensuite automatiquement. Nouveau venu ? Créez d&apos;abord votre compte sur le site web de Velorinox avec la connexion Google.&lt;/p&gt;&lt;p&gt;Le bouton ci-dessous ouvre la connexion Google, et Velorinox revient de lui-même une fois que vous avez terminé.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connectez-vous une fois avec votre compte Google ; Velorinox vous connectera ensuite automatiquement. Nouveau venu ? Créez d&apos;abord votre compte sur le site web de Velorinox avec la connexion Google.&lt;/p&gt;&lt;p&gt;Le bouton ci-dessous ouvre la connexion Google dans votre navigateur web.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation>Vous utilisez déjà Velorinox avec la connexion Google ? Utilisez le bouton Google ci-dessus — « Se connecter avec Apple » crée un compte distinct.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign-in address</source>
        <translation>Adresse de connexion</translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation>Erreur d&apos;authentification.</translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation>Compte inconnu.</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Compte désactivé.</translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation>Connexion en cours dans une fenêtre du navigateur web.</translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation>Connexion avec Apple…</translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation>Connexion réussie, récupération de la photo de profil.</translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation>Connexion terminée, cette fenêtre va se fermer automatiquement.</translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation>La connexion n&apos;a pas abouti. Vous pouvez réessayer, ou fermer cette fenêtre et vous connecter plus tard.</translation>
    </message>
    <message>
        <source>Your web browser could not be opened. To sign in, open this address in a web browser on this computer:</source>
        <translation>Votre navigateur web n&apos;a pas pu être ouvert. Pour vous connecter, ouvrez cette adresse dans un navigateur web de cet ordinateur :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation>Velorinox ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation>Velorinox n&apos;a pas pu charger son interface : aucune fenêtre ne peut donc s&apos;ouvrir.

Cela vient généralement d&apos;une installation endommagée. Réinstaller Velorinox règle normalement le problème.

Si cela se reproduit, envoyez-nous ce fichier et nous l&apos;examinerons :

%1</translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation>Votre dossier Velorinox est synchronisé dans le cloud</translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation>Les données de sortie et les vidéos téléchargées de Velorinox se trouvent dans un dossier que &lt;b&gt;%1&lt;/b&gt; synchronise dans le cloud :&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;La synchronisation cloud peut rendre ces fichiers accessibles uniquement en ligne, ou les verrouiller. Un parcours téléchargé peut alors afficher un &lt;b&gt;écran noir&lt;/b&gt;, et dans de rares cas une sortie peut être perdue lors de son enregistrement.&lt;br&gt;&lt;br&gt;Nous vous recommandons de déplacer le dossier de Velorinox vers un emplacement qui n&apos;est &lt;b&gt;pas&lt;/b&gt; synchronisé (par exemple directement dans votre dossier personnel), ou de l&apos;exclure de la synchronisation %1.</translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation>Un capteur ne se connecte pas</translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation>Le retirer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation>Ne plus me le rappeler</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Velorinox continue de le chercher à chaque sortie. Si vous ne l&apos;utilisez plus, le retirer de votre configuration de capteurs y mettra fin.</translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation>Capteur retiré</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a été retiré de votre configuration de capteurs.&lt;br&gt;&lt;br&gt;Vous pouvez l&apos;appairer de nouveau à tout moment depuis %2.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Paramètres → Capteurs</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1, sortie du %2.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation>
                                 Envois terminés :&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation>Envois terminés</translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation>Les activités dont l&apos;envoi avait échoué ont maintenant été envoyées</translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation>La sortie est enregistrée dans votre dossier des sorties : vous pouvez l&apos;envoyer manuellement si vous le souhaitez toujours.</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation>Cette sortie n&apos;a enregistré aucune donnée : il n&apos;y a donc rien à envoyer.</translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation>Pour Velorinox, veuillez contacter le support en joignant le fichier de la sortie, qui se trouve dans votre dossier des sorties.</translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation>Nous avons essayé trois fois sans réussir à envoyer :

  • %1

%2</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Envoi interrompu</translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation>Sortie interrompue récupérée</translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation>Votre dernière sortie a été interrompue avant d&apos;avoir pu être enregistrée (par exemple parce que l&apos;application ou l&apos;ordinateur s&apos;est arrêté).&lt;br&gt;&lt;br&gt;Nous avons enregistré la sortie récupérée ici :&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;Vous pouvez envoyer ce fichier sur Strava ou sur un autre site d&apos;entraînement. Ouvrir le dossier maintenant ?</translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation>Impossible de télécharger les parcours web</translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation>Appuyez sur OK pour réessayer, ou sur Annuler pour n&apos;utiliser que les parcours locaux</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; ne s&apos;est pas connecté lors de la dernière sortie (%n), alors que vos autres capteurs l&apos;ont fait.&lt;br&gt;&lt;br&gt;Cela signifie généralement que sa pile est à plat, qu&apos;il est hors de portée ou éteint, ou que vous ne l&apos;utilisez plus.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; ne s&apos;est pas connecté lors des %n dernières sorties, alors que vos autres capteurs l&apos;ont fait.&lt;br&gt;&lt;br&gt;Cela signifie généralement que sa pile est à plat, qu&apos;il est hors de portée ou éteint, ou que vous ne l&apos;utilisez plus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>Vous avez %n téléchargement de vidéo inachevé. Voulez-vous reprendre le téléchargement ?</numerusform>
            <numerusform>Vous avez %n téléchargements de vidéos inachevés. Voulez-vous reprendre le téléchargement ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configuration des capteurs non enregistrée</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Votre configuration des capteurs n&apos;a pas pu être enregistrée dans %1.

Elle reste appliquée jusqu&apos;à la fermeture de Velorinox. Vérifiez que ce fichier et son dossier sont accessibles en écriture, puis ouvrez et quittez à nouveau les paramètres pour l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation>⚠  Vous êtes hors ligne. Les parcours en cache sont affichés ; les envois et les fonctions en direct sont suspendus jusqu&apos;au retour de votre connexion.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation>Choisissez un parcours pour &lt;b&gt;%1&lt;/b&gt;, puis cliquez sur Choisir ce parcours.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation>Retour aux défis</translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation>Retour à l&apos;entraînement</translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation>Retour aux parcours</translation>
    </message>
</context>
<context>
    <name>MeasureDialItem</name>
    <message>
        <source>TGT</source>
        <extracomment>The workout&apos;s cadence target on a dial; display space is tight, about three characters.</extracomment>
        <translation>OBJ</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The average over the whole ride queue; display space is tight.</extracomment>
        <translation>F MOY</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>AVG</source>
        <extracomment>The ride&apos;s average; display space is tight, about three characters.</extracomment>
        <translation>MOY</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Your sensors — green while data is coming in. Click to open Settings → Sensors.</source>
        <translation>Vos capteurs — en vert quand des données arrivent. Cliquez pour ouvrir Paramètres → Capteurs.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation>Connecté en tant que %1 — Compte</translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation>Non connecté — Compte</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Donner votre avis</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CLAIR</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>SOMBRE</translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation>Le nouveau dossier ne peut pas être créé ou n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation>La copie des parcours téléchargés a échoué : rien n&apos;a été modifié. Vérifiez le nouveau dossier et réessayez.</translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation>Espace libre insuffisant dans le nouveau dossier (%1 Go nécessaires, %2 Go libres).</translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation>Diagnostic des capteurs BLE — n&apos;enregistre pas dans la configuration des capteurs</translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation>Créer une configuration des capteurs</translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation>Modifier la configuration des capteurs</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Test des paramètres vidéo</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation>Velorinox — Configuration initiale</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Créer un nouveau tracé</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Enregistrer la sortie</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Retour au calme</translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation>Continuer à rouler</translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation>Terminer la sortie ?</translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation>Vraiment abandonner ?</translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation>Voulez-vous vraiment abandonner cette sortie ?</translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation>Charger un fichier de concurrent pour le parcours</translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation>Choisir un fichier pour %1 - %2</translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation>Fichiers d&apos;activité (*.fit *.tcx)</translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation>Distance %1%2, altitude %3%4, pente %5 %</translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation>Enregistrement de l&apos;activité</translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation>Erreur lors de l&apos;enregistrement de l&apos;activité</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Erreur lors de l&apos;envoi de l&apos;activité</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation>Des plans courts et accessibles pour prendre le pli et apprendre à ressentir chaque effort.</translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation>Un mélange équilibré de sorties pour progresser dans tous les domaines.</translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation>Augmentez votre puissance au seuil grâce au travail en sweet spot et au seuil.</translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation>Force, efforts longs et répétitions pour la montagne.</translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation>Sorties longues et allure d&apos;épreuve pour les cyclosportives et les grandes journées de vélo.</translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation>Vivacité, punch et affûtage pour le jour de la course.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Faite en extérieur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Faite</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sautée</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquée</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévue</translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation>%1 h / semaine</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Choisir une séance</translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation>Cette séance durera plus longtemps qu&apos;il n&apos;en faut pour terminer le parcours.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation>Séance trop longue</translation>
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
        <translation>Altitude</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DIST</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>VIT</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>PUIS</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>CAD</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>SLP</source>
        <translation>PENTE</translation>
    </message>
</context>
<context>
    <name>QueueBuilder</name>
    <message>
        <source>Ride Queue</source>
        <translation>File de parcours</translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation>Les parcours s&apos;enchaînent. Chacun est enregistré comme une activité distincte.</translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation>Ajoutez des parcours depuis le catalogue pour constituer votre file.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation>Aucun parcours dans la file pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Lancer la file</translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation>Ajoutez au moins 2 parcours pour lancer une file.</translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation>File terminée</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n sortie terminée — chacune enregistrée séparément.</numerusform>
            <numerusform>%n sorties terminées — chacune enregistrée séparément.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation>Dénivelé ↑</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation>Puiss. moy.</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation>Notez vos parcours</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n sortie enregistrée séparément.</numerusform>
            <numerusform>%n sorties enregistrées séparément.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n sortie n&apos;a pas pu être enregistrée.</numerusform>
            <numerusform>%n sorties n&apos;ont pas pu être enregistrées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation>File terminée</translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation>Récupération des informations vidéo</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Chargement de la vidéo</translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation>Mise en mémoire tampon de la vidéo pour le départ du tracé personnalisé…</translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation>Mise en mémoire tampon de la vidéo</translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation>Pédalez pour démarrer la sortie.&lt;br&gt;Appuyez sur SPACE BAR pour marquer un tour.&lt;br&gt;Appuyez sur ESC pour terminer la sortie.</translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation>Aucune donnée de puissance de votre home trainer ou de votre capteur de puissance.&lt;br&gt;&lt;br&gt;Pédaler ne peut pas démarrer la sortie tant que l&apos;un d&apos;eux n&apos;est pas connecté.&lt;br&gt;Vérifiez Paramètres &amp;rarr; Capteurs, ou redémarrez Velorinox.</translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation>La vidéo met plus de temps que d&apos;habitude à se charger.&lt;br&gt;C&apos;est généralement dû à une connexion Internet lente ou interrompue.&lt;br&gt;&lt;br&gt;Appuyez sur &lt;b&gt;Esc&lt;/b&gt; pour quitter, puis relancez la sortie.</translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation>Tour %1 — %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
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
        <translation>Moy. %1</translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation>Sortie terminée en %1.&lt;br&gt;Continuez de pédaler pour faire votre retour au calme.&lt;br&gt;Appuyez sur ESC ou arrêtez de pédaler pour terminer la sortie.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation>&lt;br&gt;Si le problème persiste, pensez à télécharger le parcours avant de rouler.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Si le problème persiste, pensez à télécharger le parcours ou à désactiver&lt;br&gt;la vidéo 4K UHD dans Paramètres &amp;rarr; Vidéos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Si le problème persiste, pensez à télécharger le parcours ou à désactiver&lt;br&gt;la vidéo 1080P dans Paramètres &amp;rarr; Vidéos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Pensez à désactiver l&apos;option vidéo 4K UHD pour votre prochaine sortie.&lt;br&gt;Réglez-la dans Paramètres &amp;rarr; Vidéos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Pensez à désactiver l&apos;option vidéo 1080P pour votre prochaine sortie.&lt;br&gt;Réglez-la dans Paramètres &amp;rarr; Vidéos.</translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation>Le tampon de téléchargement est faible ou vide.&lt;br&gt;Continuez de pédaler pendant que Velorinox essaie de télécharger la vidéo.</translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation>Le tampon de lecture vidéo est faible ou vide.&lt;br&gt;La vidéo risque de prendre du retard sur votre position réelle.</translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation>Impossible de lire la vidéo téléchargée — passage en streaming. Votre sortie continue.</translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation>Vos paramètres sont en %1, mais vous utilisez une version téléchargée en %2</translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation>Coach activé à %1 W</translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation>Coach désactivé</translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation>Puissance du coach réglée sur %1 W</translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation>Passage en MODE ERG avec une puissance cible de %1 W.&lt;br&gt;Utilisez les flèches haut et bas pour changer la puissance cible.</translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation>Passage en MODE SIMULATION.&lt;br&gt;Les pentes du parcours seront utilisées.</translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation>Puissance cible réglée sur %1 W</translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation>Le parcours est terminé, mais pas la séance. Veuillez poursuivre la séance.</translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation>La puissance cible affichée ne lui parvient pas.</translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation>La pente affichée ne lui parvient pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation>&lt;b&gt;Votre home trainer n&apos;accepte pas les changements de résistance.&lt;/b&gt;&lt;br&gt;%1 Éteignez puis rallumez le home trainer pour régler le problème ;&lt;br&gt;redémarrer Velorinox n&apos;y changera rien.</translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation>La résistance du home trainer fonctionne de nouveau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation>&lt;b&gt;%1 ne répond pas.&lt;/b&gt;&lt;br&gt;S&apos;il est connecté à un téléphone ou à une montre, déconnectez-le de cet appareil ;&lt;br&gt;Velorinox continue d&apos;essayer en arrière-plan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation>&lt;b&gt;%1 est configuré uniquement comme capteur de puissance.&lt;/b&gt;&lt;br&gt;Velorinox lit vos watts mais ne peut pas changer la résistance : elle ne suivra donc pas la route.&lt;br&gt;Définissez-le comme home trainer connecté dans Paramètres → Capteurs.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation>Classement final</translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation>Classement en direct</translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>Load Competitor from file</source>
        <translation>Charger un concurrent depuis un fichier</translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation>Chargez un fichier FIT ou TCX (par exemple depuis Strava ou Garmin Connect) pour l&apos;affronter sur ce parcours.</translation>
    </message>
    <message>
        <source>My activities</source>
        <translation>Mes activités</translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation>N&apos;afficher que vos propres activités. Disponible une fois que vous avez roulé sur ce tracé.</translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation>Choisir des concurrents</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Cycliste</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Temps final</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puiss.</translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation>W/kg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n sélectionnée)</numerusform>
            <numerusform>(%n sélectionnées)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Choisissez jusqu&apos;à %n activité à affronter : vos propres sorties et celles d&apos;autres cyclistes.</numerusform>
            <numerusform>Choisissez jusqu&apos;à %n activités à affronter : vos propres sorties et celles d&apos;autres cyclistes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n sur %1 sélectionnée</numerusform>
            <numerusform>%n sur %1 sélectionnées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation>Retour aux parcours</translation>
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
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation>Plusieurs tours :</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Coach is disabled when riding a workout</source>
        <translation>Le coach est désactivé pendant une séance</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Aucune séance choisie</translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation>Faites ce parcours avec une séance structurée : « Choisir une séance » vous en propose une dans la bibliothèque ou parmi vos propres fichiers.</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Choisir une séance</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Effort le plus dur</translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation>Retirer la séance</translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation>Un coach ayant votre poids et celui de votre vélo roule à puissance constante pour vous aider à gérer votre allure. Pendant la sortie, appuyez sur &lt;b&gt;C&lt;/b&gt; pour l&apos;activer ou le désactiver et sur &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; pour changer sa puissance.</translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation>Utiliser un coach</translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation>Puissance du coach</translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation>W (%1 W/kg)</translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation>Durée du coach</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation>Concurrents enregistrés</translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation>Concurrents en direct</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Démarrer la sortie</translation>
    </message>
</context>
<context>
    <name>RideDialBar</name>
    <message>
        <source>SPD</source>
        <extracomment>Speed on a dial; display space is tight, about three characters.</extracomment>
        <translation>VIT</translation>
    </message>
    <message>
        <source>TO GO</source>
        <extracomment>The distance still to ride; display space is tight, about three characters.</extracomment>
        <translation>RESTE</translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation>PENTE</translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation>F D+</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation>D+</translation>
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
        <translation>TOUR</translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation>Sur le site web</translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation>Retirer des parcours planifiés</translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation>Ajouter aux parcours planifiés</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation>Données du tour affichées</translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation>Données de la sortie affichées</translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation>Les totaux de la file s&apos;affichent quand vous roulez une file de parcours</translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation>Totaux de la file</translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation>Totaux du segment</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation>Taille de la carte : %1</translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation>Reprise dans %1 s…</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation>Enter : continuer  ·  Esc : arrêter la file  ·  S : passer le suivant</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation>Enter : continuer  ·  Esc : arrêter la file</translation>
    </message>
    <message>
        <source>End queue</source>
        <translation>Arrêter la file</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Passer le suivant</translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation>Continuer maintenant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation>Capture d&apos;écran  [S]</translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation>Marquer un tour  [Space]</translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation>Arrêter la sortie  [Esc]</translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation>Disposition suivante  [V]</translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation>Afficher/masquer la surcouche  [O]</translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation>Afficher/masquer la carte  [M]</translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation>Taille de la carte : %1  [Z]</translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation>Afficher/masquer les classements  [R]</translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation>Changer de panneau de profil  [P]</translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation>Basculer en plein écran  [F]</translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation>Afficher/masquer la barre du tour  [L]</translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation>Afficher/masquer les totaux de la file  [T]</translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation>Afficher les raccourcis clavier  [H]</translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation>Augmenter la puissance fixe  [.]</translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation>Diminuer la puissance fixe  [,]</translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation>Activer/désactiver le mode ERG  [E]</translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation>ERG : augmenter la puissance  [↑]</translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation>ERG : diminuer la puissance  [↓]</translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation>Activer/désactiver le coach  [C]</translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation>Coach : augmenter la puissance  [Q]</translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation>Coach : diminuer la puissance  [A]</translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation>Séance : augmenter la FTP  [↑]</translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation>Séance : diminuer la FTP  [↓]</translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation>Séance : passer l&apos;intervalle  [Tab]</translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation>Séance : pause / reprise  [I]</translation>
    </message>
</context>
<context>
    <name>RideVideo</name>
    <message>
        <source>The ranking is shown when you ride against competitors</source>
        <translation>Le classement s&apos;affiche quand vous roulez contre des concurrents</translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation>Enregistrement de l&apos;activité</translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation>Enregistrement de l&apos;activité</translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation>Activité envoyée sur Velorinox</translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation>Activité envoyée sur Strava</translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation>Activité envoyée sur TrainingPeaks</translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation>Non enregistrée ici : la récupération de la sortie vous sera proposée au prochain démarrage</translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation>La sortie a bien été enregistrée</translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation>Rien à envoyer</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation>Cette sortie n&apos;a enregistré aucune donnée : il n&apos;y avait donc rien à envoyer.&lt;br&gt;&lt;br&gt;Cela signifie généralement qu&apos;aucun home trainer ni capteur de puissance n&apos;était connecté. Vérifiez %1 avant votre prochaine sortie.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Paramètres → Capteurs</translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation>Votre sortie n&apos;a pas pu être enregistrée sur cet ordinateur.&lt;br&gt;&lt;br&gt;Sa récupération vous sera proposée au prochain démarrage de Velorinox.</translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation>Impossible d&apos;envoyer l&apos;activité vers : %1.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation>Votre sortie est enregistrée localement. Ces envois seront retentés automatiquement au prochain démarrage de Velorinox. Si un service continue d&apos;échouer, essayez de le reconnecter dans %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Paramètres → Intégrations</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Erreur lors de l&apos;envoi de l&apos;activité</translation>
    </message>
    <message>
        <source>FIT and TCX files saved</source>
        <translation>Fichiers FIT et TCX enregistrés</translation>
    </message>
    <message>
        <source>FIT file saved</source>
        <translation>Fichier FIT enregistré</translation>
    </message>
    <message>
        <source>Your ride is saved locally.</source>
        <translation>Votre sortie est enregistrée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>FIT file saved; the TCX file could not be saved</source>
        <translation>Fichier FIT enregistré ; le fichier TCX n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Not added to the ride history</source>
        <translation>Non ajoutée à l&apos;historique des sorties</translation>
    </message>
    <message>
        <source>Your ride could not be added to the ride history on this computer.&lt;br&gt;&lt;br&gt;Its FIT file is in the rides folder, but no upload will be retried for it.</source>
        <translation>Votre sortie n&apos;a pas pu être ajoutée à l&apos;historique des sorties sur cet ordinateur.&lt;br&gt;&lt;br&gt;Son fichier FIT se trouve dans le dossier des sorties, mais aucun envoi ne sera retenté pour elle.</translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Capture d&apos;écran enregistrée</translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation>Impossible d&apos;enregistrer la capture d&apos;écran %1</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation>Framework applicatif</translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation>Décodage vidéo (via Qt Multimedia)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation>Icônes des niveaux de cycliste</translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation>Accès USB aux clés ANT+</translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation>Capteurs ANT+</translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation>Licence ANT (Garmin Canada)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation>© Velorin Labs. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Logiciels tiers</translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation>Velorinox est construit avec les composants suivants, chacun utilisé selon sa propre licence. Suivez un lien pour lire le texte complet de la licence.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation>Informations de connexion</translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation>Compte Velorinox</translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation>Ajoutez un autre compte utilisateur Velorinox sur ce PC — pratique pour un home trainer partagé par plusieurs cyclistes.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation>Pour modifier vos informations personnelles, rendez-vous sur votre &lt;a href=&quot;%1&quot;&gt;compte&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation>Vous pouvez &lt;a href=&quot;%1&quot;&gt;supprimer votre compte&lt;/a&gt; sur le site web.</translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation>Partage des activités</translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation>Avec le partage des activités, d&apos;autres cyclistes peuvent affronter vos sorties et vous pouvez affronter les leurs.&lt;p&gt;Vous pouvez masquer ou afficher chacune de vos sorties sur &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation>Activer le partage des activités  ⓘ</translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation>Partage votre position en temps réel avec les autres cyclistes Velorinox sur le même tracé : vous apparaissez sur leur mini-carte et dans leur liste de concurrents en direct.</translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.</source>
        <translation>Déconnectez-vous de votre compte Velorinox. Cet ordinateur oublie alors votre profil du cycliste : vos poids, les paramètres de votre home trainer et les services que vous avez connectés.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation>Forêt claire</translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation>Alpin</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Ardoise sombre</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Bleu nuit</translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation>Carbone sombre</translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation>Adrénaline</translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation>Pionnier</translation>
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
        <translation>Application</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation>Définit les unités de mesure dans toute l&apos;application : métrique (km, kg, °C) ou impérial (miles, lbs, °F).</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation>Thème de couleurs de l&apos;application.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation>Langue de l&apos;interface. Le changement de langue prend effet au prochain lancement de Velorinox.</translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation>Écran de démarrage</translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation>L&apos;écran sur lequel Velorinox s&apos;ouvre : Accueil (vos sorties, défis et actualités), Parcours (le catalogue de parcours), Défis ou Plans d&apos;entraînement (votre plan, les plans et les séances). Prend effet au prochain lancement.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation>Plans d&apos;entraînement</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation>Rouvrez l&apos;assistant de configuration du premier lancement pour repasser par le profil du cycliste, les capteurs et la qualité réseau/vidéo.</translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation>Relancer l&apos;assistant de configuration…</translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation>Emplacement des fichiers de sortie</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation>Le ou les fichiers à enregistrer pour chaque sortie. Le FIT est le format moderne utilisé pour tous les envois (Strava, TrainingPeaks, Intervals.icu, Velorinox). N&apos;ajoutez le TCX que si un autre outil que vous utilisez en a besoin.</translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation>FIT uniquement</translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation>FIT et TCX</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation>Envoyez vos fichiers journaux (de cette session et des précédentes) au support Velorinox.</translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation>Décrivez le problème (facultatif) — ce qui s&apos;est mal passé, et à peu près quand :</translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation>Ex. : plus de fréquence cardiaque après env. 10 min de sortie. Capteurs : ceinture cardio ANT+ et home trainer connecté.</translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation>Envoyer les journaux au support…</translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation>Envoie vos journaux, accompagnés de votre note si vous en avez écrit une, directement au support Velorinox. Aucun e-mail nécessaire.</translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation>Enregistrer les journaux dans un fichier…</translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation>Impossible d&apos;envoyer (réseau bloqué ou hors ligne) ? Enregistrez velorinox.log et les autres données de diagnostic dans un seul fichier .zip sur votre Bureau, puis envoyez-le par e-mail à</translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation>Connectez une application partenaire et Velorinox y enverra automatiquement vos sorties.</translation>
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
        <translation>Collez ci-dessous votre clé API Intervals.icu pour envoyer automatiquement vos activités sur &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Générez une clé depuis votre page de profil → Developer Settings → API Key.</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>Clé API :</translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation>Collez la clé API ici...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation>Expérience en selle</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation>Profil du cycliste</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Home trainer</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Intégrations</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation>Position des données et du profil</translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation>Choisissez si le panneau de données et le profil d&apos;altitude flottent par-dessus la vidéo ou sont ancrés en dessous. Prend effet à votre prochaine sortie.</translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation>Thème des données et du profil</translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation>L&apos;apparence du panneau de données et du profil d&apos;altitude : couleurs, polices et bordures. Cela ne change ni les données affichées ni leur position. Prend effet à votre prochaine sortie.</translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation>Disposition des données</translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation>Choisissez les données qui apparaissent sur le tableau de bord pendant la sortie. Moins il y a de données, plus les chiffres sont grands et lisibles. Prend effet à votre prochaine sortie.</translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation>Orientation des données</translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation>Détermine si la barre de données s&apos;affiche horizontalement en bas de l&apos;écran ou verticalement sur le côté.</translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation>Opacité du fond des données</translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation>Détermine la transparence du fond du panneau de données pendant la sortie — de totalement opaque à presque invisible.</translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation>Mémoriser la disposition de l&apos;écran de parcours</translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation>Si cette option est activée, la disposition de votre écran de parcours (positions et tailles des panneaux) est enregistrée à la fin de chaque sortie et restaurée au début de la suivante.</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation>La façon dont l&apos;altitude s&apos;affiche pendant la sortie : en altitude absolue au-dessus du niveau de la mer, ou en dénivelé positif cumulé depuis le départ.</translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation>Lissage de la puissance</translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation>Lisse la valeur de puissance affichée. « Aucun lissage » montre les valeurs brutes ; « 3 secondes » et « 10 secondes » la stabilisent lors des accélérations et des baisses passagères.</translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation>Afficher les points d&apos;intérêt</translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation>Affiche les points nommés (sommets, panneaux d&apos;entrée de ville, segments de sprint) sous forme de repères le long du profil d&apos;altitude pendant la sortie.</translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation>Colorer la puissance selon les zones</translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation>Afficher la valeur de puissance dans la couleur de votre zone de puissance</translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation>Options d&apos;affichage de la vidéo</translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation>Mode d&apos;affichage de la vidéo</translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation>Choisissez de remplir l&apos;écran avec la vidéo (en rognant les bords si nécessaire) ou d&apos;afficher toute la vidéo avec des bandes noires.</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Remplir l&apos;écran</translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation>Afficher toute la vidéo</translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation>Options de la carte</translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation>Afficher le tracé sur la carte</translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation>Dessine le tracé complet en rouge sur la mini-carte pendant la sortie, pour que vous voyiez la route à venir et la façon dont elle revient en boucle.</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Taille de la carte</translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation>La taille de la carte du parcours sur l&apos;écran de parcours. Une carte plus grande montre davantage les environs. Vous pouvez aussi la modifier pendant une sortie depuis le menu du clic droit.</translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation>Options de sortie</translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation>Échauffement avant la sortie</translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation>Ajoute une courte phase d&apos;échauffement au début de chaque sortie — quelques minutes à faible résistance avant le début du tracé proprement dit.</translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation>Inclure l&apos;échauffement et le retour au calme
dans les fichiers TCX et les envois vers des services tiers</translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation>Activé : vos fichiers de sortie et vos envois incluent l&apos;échauffement et le retour au calme. Désactivé : uniquement le tracé proprement dit.</translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation>Faire plusieurs tours sur les parcours en boucle</translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation>Activé : « Plusieurs tours » est coché d&apos;emblée dans la préparation des parcours en boucle.</translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation>Affichage des séances</translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation>Émettre des bips pour signaler les changements d&apos;intervalle</translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation>Si cette option est activée, des bips retentissent à l&apos;approche d&apos;un changement d&apos;intervalle</translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation>Afficher la liste des intervalles à venir</translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation>Si cette option est activée, la liste des intervalles à venir s&apos;affiche en haut à gauche de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation>Réglages du poids</translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation>Poids du cycliste</translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation>Poids du vélo de route</translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation>Poids du gravel</translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation>Poids du VTT</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>Réglages FTP</translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation>Votre FTP sert à estimer les durées de parcours. Velorinox la calcule à partir de vos sorties, mais vous pouvez aussi saisir ci-dessous votre propre &lt;i&gt;Functional Threshold Power&lt;/i&gt; (puissance au seuil fonctionnel).</translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation> Valeur de FTP calculée à partir de vos sorties précédentes sur Velorinox</translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation>Personnaliser la valeur de FTP  ⓘ</translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation>Remplace la FTP (Functional Threshold Power) de votre profil Velorinox par une valeur personnalisée. Utile si votre dernier résultat de test n&apos;est pas encore synchronisé ou si vous voulez cibler un niveau d&apos;effort précis.</translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation>Réglages du coach</translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation>Puissance du coach selon la pente</translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation>Si la valeur est supérieure à 0, la puissance choisie pour votre coach s&apos;ajuste selon la pente. Par exemple, si votre coach est réglé sur 100 W et le multiplicateur sur 2,5 : dans une montée à 5 %, la puissance du coach passe à 112,5 W (100 W + 2,5 × 5 %) ; dans une descente à -8 %, elle passe à 80 W (100 W − 2,5 × 8 %).</translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation>Configuration des capteurs</translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation>-- Aucune configuration définie --</translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation>Créer une configuration (ANT+ / BLE)…</translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation>Ouvre la fenêtre d&apos;appairage des capteurs. Elle recherche automatiquement les capteurs BLE à l&apos;ouverture et vous permet d&apos;appairer des capteurs ANT+ et Bluetooth dans un seul profil enregistré, que vos sorties utiliseront.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Modifier la configuration</translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation>Supprimer la configuration</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation>Retirer ce capteur de la configuration. Vous pourrez l&apos;appairer de nouveau à tout moment.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Home trainer connecté</translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation>Groupe de canaux ANT+ (avancé — utile seulement pour les installations sur plusieurs PC)</translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation>Attribuez à chaque ordinateur son propre groupe de canaux pour éviter les interférences ANT+.</translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation>Utile uniquement si plusieurs installations de Velorinox fonctionnent sur des ordinateurs différents au même endroit (par ex. deux home trainers dans la même salle). Si vous roulez depuis un seul PC, laissez Par défaut.</translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation>Tester la recherche BLE…</translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation>Outil de diagnostic : recherche les appareils BLE et affiche leurs données brutes. Pour appairer des capteurs et rouler avec, utilisez Créer une configuration (ANT+ / BLE)… ci-dessus.</translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation>Réglages du mode SIM</translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation>Ces réglages modifient la résistance de votre home trainer en mode SIM, lorsqu&apos;il simule les montées et les descentes de la route. Ils n&apos;ont aucun effet sur votre vitesse.</translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation>Montée maximale</translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation>Plafonne la pente maximale envoyée à votre home trainer connecté. Réduisez-la si votre home trainer cale ou peine dans les montées raides. Plage 0–25 % ; par défaut 25 % (pas de plafond).</translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation>Descente maximale</translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation>Plafonne la pente de descente envoyée à votre home trainer. À −25 % (par défaut), l&apos;allègement complet en descente est transmis ; rapprochez le curseur de 0 % pour réduire la baisse de résistance en descente. Plage −25–0 %.</translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation>Difficulté du home trainer : en dessous de 100 %, les montées semblent plus faciles et les descentes offrent plus de résistance.</translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation>Met à l&apos;échelle toutes les pentes, à la hausse ou à la baisse. À 100 %, le home trainer reproduit la pente réelle de la route. 50 % rend chaque montée deux fois moins raide ; 150 % ajoute 50 % de résistance en plus. Plage 0–150 %, par défaut 100 %.</translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation>Réglages du mode ERG</translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation>Définit la puissance cible de votre mode ERG. Appuyez sur E pendant une sortie pour activer ou désactiver le mode ERG. Par défaut, la cible est de 80 % de votre FTP.</translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation>Puissance cible calculée à partir de la FTP</translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation>Personnaliser la puissance cible  ⓘ</translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation>Démarre le mode ERG à cette puissance au lieu de 80 % de votre FTP.</translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation>Tacx Neo Road Feel</translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation>Tacx Road Feel recrée la sensation de différents revêtements routiers. Cette fonction n&apos;est compatible qu&apos;avec les home trainers et vélos Tacx Neo.</translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation>Activer Tacx Neo Road Feel si disponible  ⓘ</translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation>Lorsqu&apos;un home trainer Tacx Neo est connecté, active le retour de vibrations du revêtement — le moteur simule les textures des pavés, du gravier et du bitume. Désactivez cette option si les vibrations vous gênent.</translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation>Vélo de studio</translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation>Afficher l&apos;indicateur de frein à air Wattbike</translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation>Affiche un indicateur de position du frein à air à l&apos;écran pendant les sorties lorsqu&apos;un home trainer Wattbike est connecté, pour vous aider à trouver le bon réglage de résistance.</translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation>Correction d&apos;altitude</translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation>Vous vivez en altitude ? L&apos;air raréfié réduit la puissance que vous pouvez tenir. Indiquez ici un pourcentage : il est ajouté à votre puissance lors du calcul de votre vitesse, pour que celle-ci corresponde à ce que vous rouleriez au niveau de la mer. Pour en savoir plus, lisez &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock et Cymerman : Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Correction :</translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation>Vidéo 4K UHD  ⓘ</translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation>Vidéo HD 1080P  ⓘ</translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation>Vidéo HD 720P  ⓘ</translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation>Meilleure qualité visuelle. Nécessite une connexion Internet rapide (≈16 Mbit/s) et un GPU capable de décoder la 4K.</translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation>Bonne qualité pour la plupart des connexions haut débit (≈8 Mbit/s). Recommandé pour la plupart des utilisateurs.</translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation>Option la moins gourmande en bande passante (≈4 Mbit/s). Adaptée aux connexions plus lentes ou au matériel plus ancien.</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vidéos web</translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation>Déterminer automatiquement les réglages des parcours web</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Lancer le test…</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Région de téléchargement</translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation>Région des serveurs pour les téléchargements de vidéos. Choisissez la région la plus proche de vous pour obtenir les meilleures vitesses de téléchargement.</translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation>Options de qualité</translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation>Emplacement de téléchargement des fichiers vidéo</translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation>Changer l&apos;emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>Vidéos locales</translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation>Pour ajouter vos propres vidéos, copiez les fichiers vidéo (.mp4/.avi) et leurs fichiers de contrôle dans l&apos;un des dossiers ci-dessous. Les fichiers de contrôle peuvent être au format GPX (.gpx), CycleOps Virtual Training (.xml) ou Tacx Fortius (.rlv/.pgmf).</translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation>Ajouter un dossier vidéo</translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation>Retirer le dossier vidéo sélectionné</translation>
    </message>
</context>
<context>
    <name>ShellNotice</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation>De vraies routes, pour votre home trainer connecté.</translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation>© %1 Velorin Motion Labs. Tous droits réservés.</translation>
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
        <translation>Capteur de puissance</translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation>Home trainer connecté</translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation>Cardiofréquencemètre</translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation>Capteur de vitesse et de cadence</translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation>Capteur de cadence</translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation>Capteur de vitesse</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Checking Terms &amp; Conditions</source>
        <translation>Vérification des conditions</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation>Reconsidérer</translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation>Vraiment refuser ?</translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation>Si vous refusez ces conditions générales, vous ne pourrez pas utiliser Velorinox</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 est désactivé.</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 ne peut pas se connecter.&lt;br&gt;Consultez %2 pour plus de détails</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Compte inconnu</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 est inconnu.&lt;br&gt;Veuillez créer un compte sur %2</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;authentification.&lt;br&gt;Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;authentification.&lt;br&gt;Veuillez vérifier votre connexion Internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Détails :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation>Sans authentification, vous ne pouvez pas utiliser Velorinox&lt;br&gt;Réessayer ?</translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation>Vérification de votre compte…</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 est inconnu.&lt;br&gt;Veuillez créer un compte sur %2.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation>La connexion a échoué.&lt;br&gt;Consultez %1 pour plus de détails</translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation>Impossible de se connecter. Veuillez vérifier votre connexion Internet. Appuyez sur OK pour vérifier à nouveau, ou sur Annuler pour ignorer et continuer en mode hors ligne.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation>Chargement des parcours…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation>Impossible de télécharger la liste des parcours. Appuyez sur OK pour réessayer, ou sur Annuler pour ignorer et continuer en mode hors ligne.</translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation>Sortie épique</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Très grosse sortie</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Grosse sortie</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Belle sortie</translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Sortie courte</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Royal</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Immortel</translation>
    </message>
    <message>
        <source>Transcendent</source>
        <translation>Transcendant</translation>
    </message>
    <message>
        <source>Eternal</source>
        <translation>Éternel</translation>
    </message>
    <message>
        <source>Rider level: %1</source>
        <translation>Niveau du cycliste : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Anneau</numerusform>
            <numerusform>%1 Anneaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation>%1 avant la prochaine étoile</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 avant le niveau %2</translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Anneau</numerusform>
            <numerusform>+%1 Anneaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation>J&apos;accepte ces conditions générales</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Chargement de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation>Impossible de créer la capture d&apos;écran</translation>
    </message>
</context>
<context>
    <name>TimeDialItem</name>
    <message>
        <source>Q</source>
        <extracomment>The time above is the whole ride queue&apos;s; about three characters fit.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>LEFT</source>
        <extracomment>In a workout ride: the workout&apos;s time left; about four characters fit.</extracomment>
        <translation>RESTE</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation>TOUR</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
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
        <translation>Réalisée à %1 %</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Faite en extérieur</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Choisir un parcours</translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation>Votre plan · semaine %1</translation>
    </message>
    <message>
        <source>View plan</source>
        <translation>Voir le plan</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation>Les séances s&apos;adaptent à votre FTP : %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mon plan</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation>Impossible de charger l&apos;entraînement.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation>Vous avez terminé %1 !</translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation>Choisissez votre prochain plan</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Aujourd&apos;hui · %1</translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation>Prochaine · %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation>Effort le plus dur · %1 % FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Semaine %1 sur %2</translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation>Réglages du plan</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>À propos de ce plan</translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation>Quitter le plan</translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation>Quitter ce plan ?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Ensuite : %1 · %2</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Tous les plans</translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation>Les plans d&apos;entraînement arrivent bientôt.</translation>
    </message>
    <message>
        <source>Training days</source>
        <translation>Jours d&apos;entraînement</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Si vous manquez une séance</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Passer à la suite</translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation>Le plan conserve ses dates et se termine à temps.</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Garder toutes les séances</translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation>Les séances manquées sont reportées à vos prochains jours d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 sur %n séance effectuée</numerusform>
            <numerusform>%1 sur %n séances effectuées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n manquée</numerusform>
            <numerusform>%n manquées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n sautée</numerusform>
            <numerusform>%n sautées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 sur %n séance effectuée. Beau travail – prêt pour la suite ?</numerusform>
            <numerusform>%1 sur %n séances effectuées. Beau travail – prêt pour la suite ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 sortie / semaine</numerusform>
            <numerusform>%1 sorties / semaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Choisissez-en au moins %n. Les nouveaux jours déplacent vos prochaines séances, à partir d&apos;aujourd&apos;hui.</numerusform>
            <numerusform>Choisissez-en au moins %n. Les nouveaux jours déplacent vos prochaines séances, à partir d&apos;aujourd&apos;hui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 sur %n effectuée</numerusform>
            <numerusform>%1 sur %n effectuées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n sortie</numerusform>
            <numerusform>%n sorties</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to scale workouts to your FTP.</source>
        <translation>Connectez-vous pour adapter les séances à votre FTP.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation>Vous suivez ce plan.</translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation>Vous suivez %1. Un seul plan à la fois permet de garder une charge adaptée – terminez-le ou quittez-le dans Mon plan pour commencer celui-ci.</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mon plan</translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation>Commencer ce plan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Si vous manquez une séance</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Passer à la suite</translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation>Se termine à temps</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Garder toutes les séances</translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation>Reportée à votre prochain jour d&apos;entraînement</translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation>Commencer le plan</translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation>Plans d&apos;entraînement</translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation>Impossible de charger ce plan.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation>Sorties / semaine</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Per week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation>Charge hebdomadaire (TSS)</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Semaine par semaine</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Jours d&apos;entraînement · au moins %n</numerusform>
            <numerusform>Jours d&apos;entraînement · au moins %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation>Choisir un parcours</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation>Clic sur un en-tête : trier · double-clic sur une séance : choisir un parcours</translation>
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
        <translation>Rechercher des séances</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Les miennes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation>Durée, TSS, intensité</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation>Intensité (IF)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Réinitialiser les filtres</translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation>Ajoutez vos propres fichiers .zwo, .erg ou .mrc dans %1 et ils apparaîtront ici.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IF</source>
        <translation>IF</translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation>Chargement des séances…</translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation>Aucune séance ne correspond.</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 sur %3</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Par page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Par %1</translation>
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
        <translation>Choisissez une séance pour voir ses détails.</translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation>Toutes les séances</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Effort le plus dur</translation>
    </message>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n séance</numerusform>
            <numerusform>%n séances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 séance</numerusform>
            <numerusform>%1 séances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnopenedLinkNotice</name>
    <message>
        <source>Your web browser could not be opened. Open this address in a web browser on this computer:</source>
        <translation>Votre navigateur web n&apos;a pas pu être ouvert. Ouvrez cette adresse dans un navigateur web de cet ordinateur :</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. You can find it here:</source>
        <translation>Le dossier n&apos;a pas pu être ouvert dans un gestionnaire de fichiers. Vous le trouverez ici :</translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Durée estimée</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Créer un nouveau tracé</translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation>Supprimer le tracé</translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation>À propos de ce parcours</translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation>Voir l&apos;aperçu dans le navigateur</translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation>Télécharger pour rouler sans streaming</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation>Choisir ce parcours</translation>
    </message>
    <message>
        <source>No ride selected</source>
        <translation>Aucun parcours choisi</translation>
    </message>
    <message>
        <source>Choose a ride in the list to see its picture, figures and courses here.</source>
        <translation>Choisissez un parcours dans la liste pour voir ici sa photo, ses chiffres et ses tracés.</translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation>Choisir une séance</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation>Choisir cette séance</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation>Clic sur un en-tête : trier · double-clic sur une séance : la choisir</translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation>Séance en pause, pédalez pour reprendre.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation>INT. SUIV.</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation>INT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation>%1 SUR %2</translation>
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
        <translation>%1 % FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Free ride  ·  %1 left</source>
        <translation>Roulage libre  ·  reste %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation>Ensuite : %1 de roulage libre</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Ensuite : %1 à %2</translation>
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
        <translation>Utiliser le serveur de préproduction</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>Démarrer en mode fenêtré</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Planter volontairement (teste le gestionnaire de plantage)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Déjà lancé</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>Une autre instance de Velorinox est déjà en cours d&apos;exécution !</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation>Autorisation Bluetooth refusée. Ouvrez Réglages Système &gt; Confidentialité et sécurité &gt; Bluetooth, activez Velorinox, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation>opération non prise en charge</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>paramètre non valide</translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation>échec de l&apos;opération</translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation>contrôle non autorisé</translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation>résultat inconnu %1</translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation>Impossible d&apos;ouvrir le service Fitness Machine.</translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation>L&apos;appareil ne propose pas le service Fitness Machine (0x1826).</translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation>Caractéristique Indoor Bike Data (0x2AD2) absente.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation>Votre ceinture cardio</translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation>Votre capteur de puissance</translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation>Votre capteur de vitesse / cadence</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation>Impossible d&apos;ouvrir le service.</translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation>L&apos;appareil ne propose pas le service %1.</translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation>Caractéristique de mesure %1 absente.</translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation>Descripteur CCCD absent.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation>Impossible d&apos;ouvrir le service Tacx FE-C.</translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation>L&apos;appareil ne propose pas le service Tacx FE-C (6e40fec1).</translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation>Aucune caractéristique de contrôle Tacx FE-C accessible en écriture (fec2/fec3).</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation>Se connecter avec un autre compte</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation>Pas besoin de puissance virtuelle : un capteur de puissance est appairé.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation>  (Tacx Road Feel)</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. Plug one in and open this dialog again, or ride with Fixed Power.</source>
        <translation>Cet ordinateur n&apos;a ni clé USB ANT+ ni adaptateur Bluetooth : aucun capteur ne peut être trouvé. Branchez-en un et rouvrez cette fenêtre, ou roulez en puissance fixe.</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Trouvée</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>This name belongs to a configuration this account can&apos;t use. Choose another name.</source>
        <translation>Ce nom appartient à une configuration que ce compte ne peut pas utiliser. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation>Inactif.</translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation>Capteurs sportifs</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Fréquence cardiaque</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation>Vitesse et cadence</translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation>Home trainer (FTMS)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Erreur de recherche : %1</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation>Erreur du capteur : %1</translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation>Connecté — en attente des notifications de FC…</translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation>Connecté — en attente des notifications de puissance…</translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation>Connecté — en attente des notifications CSC…</translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation>Connecté — abonné aux caractéristiques FTMS.</translation>
    </message>
    <message>
        <source>Connected — subscribing to FTMS characteristics…</source>
        <translation>Connecté — abonnement aux caractéristiques FTMS en cours…</translation>
    </message>
    <message>
        <source>Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.</source>
        <translation>Connecté — mais le home trainer a refusé l’abonnement à ses caractéristiques FTMS, ses valeurs risquent de ne pas arriver.</translation>
    </message>
    <message>
        <source>Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.</source>
        <translation>Connecté — ce home trainer n&apos;a pas de point de contrôle FTMS : il n&apos;accepte ni puissance cible, ni pente, ni arrêt.</translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation>Contrôle du home trainer accordé — les commandes ERG / SIM vont maintenant s&apos;appliquer.</translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation>Contrôle du home trainer refusé : %1</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation>« %1 » est déjà connecté via votre configuration de capteurs active, et le Bluetooth LE n&apos;autorise qu&apos;une seule connexion par appareil. Pour le tester ici, passez dans Paramètres → Capteurs à une configuration qui ne l&apos;inclut pas, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation>Impossible de déterminer le type de capteur de l&apos;appareil choisi. Choisissez plutôt un type précis.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation>Appuyez d&apos;abord sur « Demander le contrôle » — le home trainer doit accorder le contrôle avant que la puissance cible ERG s&apos;applique.</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation>Appuyez d&apos;abord sur « Demander le contrôle » — le home trainer doit accorder le contrôle avant que la pente SIM s&apos;applique.</translation>
    </message>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Recherche terminée — %n appareil.</numerusform>
            <numerusform>Recherche terminée — %n appareils.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation>Date de publication, plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nom du parcours</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Dénivelé</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularité</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>All rides</source>
        <translation>Tous les parcours</translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation>Mes parcours favoris</translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation>Mes parcours planifiés</translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation>Parcours que je n&apos;ai pas terminés</translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation>Parcours que j&apos;ai terminés</translation>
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
        <translation>Impossible de joindre le serveur Velorinox. Vérifiez votre connexion et réessayez.</translation>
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
        <translation>&lt;b&gt;Mesure impossible&lt;/b&gt; — vérifiez votre connexion Internet et relancez le test.</translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation>Téléchargement du fichier de test</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test en cours</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation>Désactivée (pas de carte)</translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation>Carte routière</translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucune configuration de capteurs pour l&apos;instant. Cliquez sur &lt;b&gt;Configurer les capteurs&lt;/b&gt; ci-dessus, ou passez cette étape (vous pourrez toujours configurer vos capteurs plus tard dans Paramètres → Capteurs).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configurations enregistrées :&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;Vous pourrez les modifier ou en ajouter d&apos;autres dans Paramètres → Capteurs après l&apos;assistant.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Paramètres actuels :&lt;/b&gt;&lt;br/&gt;Région de téléchargement : %1&lt;br/&gt;Qualité vidéo : %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Cliquez sur &lt;b&gt;Lancer le test&lt;/b&gt; ci-dessus pour détecter automatiquement les réglages optimaux, ou passez cette étape pour conserver ces valeurs.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation>Envoi des journaux…</translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation>Envoi des journaux… %1 %</translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation>Journaux envoyés — la description de votre problème les accompagnait.
</translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation>Enregistrement des journaux dans un fichier…</translation>
    </message>
    <message>
        <source>Your problem description could not be sent with them.</source>
        <translation>La description de votre problème n&apos;a pas pu les accompagner.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation>Connecté à Strava : vos activités seront envoyées automatiquement sur %1.</translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation>Connectez-vous à Strava pour que vos activités soient envoyées automatiquement sur %1.</translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation>Connecté à TrainingPeaks : vos activités seront envoyées automatiquement sur %1.</translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation>Connectez-vous à TrainingPeaks pour que vos activités soient envoyées automatiquement sur %1.</translation>
    </message>
    <message>
        <source>Sign in first: your API key is saved with your Velorinox account. Nothing was saved.</source>
        <translation>Connectez-vous d&apos;abord : votre clé API est enregistrée avec votre compte Velorinox. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The API key could not be stored on this computer, so nothing was saved. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then save again.</source>
        <translation>La clé API n&apos;a pas pu être enregistrée sur cet ordinateur, rien n&apos;a donc été enregistré. Vérifiez que le trousseau est déverrouillé et que le dossier des paramètres de Velorinox est accessible en écriture, puis enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation>

Remarque : le fichier ne contient aucune information de distance.</translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation>Ce fichier ne correspond pas à ce parcours et à ce tracé</translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation>Ce fichier n&apos;a pas été enregistré sur ce parcours et ce tracé. Velorinox ne pourra pas l&apos;utiliser.%1</translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation>Activité en double</translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation>Ce fichier contient une activité déjà enregistrée dans votre base de données.</translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation>Cycliste inconnu</translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation>Activité non ajoutée</translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation>Velorinox n&apos;a pas pu enregistrer cette activité. Le nom du cycliste appartient peut-être déjà à un cycliste de cet ordinateur, comme votre propre compte : changez le nom et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation>Activité ajoutée</translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation>L&apos;activité a été ajoutée et peut servir de concurrent</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation>Aucune clé USB ANT trouvée</translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation>Velorinox n&apos;a pas trouvé de clé USB ANT. Une clé USB ANT est nécessaire au fonctionnement de Velorinox.</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 a été désactivé.&lt;br&gt;Consultez %2 pour plus de détails</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 ne peut pas se connecter.&lt;br&gt;Consultez %2 pour plus de détails</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Compte inconnu</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>Le compte associé à l&apos;adresse e-mail %1 est inconnu.&lt;br&gt;Veuillez créer un compte sur %2</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;authentification.&lt;br&gt;Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;authentification.&lt;br&gt;Veuillez vérifier votre connexion Internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Détails :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation>Supprimer la configuration des capteurs ?</translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation>La configuration des capteurs %1 va être supprimée.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation>Déconnecter Strava</translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation>Déconnecter Strava ?&lt;br&gt;Vos sorties ne seront plus envoyées sur Strava.</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation>Déconnecter TrainingPeaks</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation>Déconnecter TrainingPeaks ?&lt;br&gt;Vos sorties ne seront plus envoyées sur TrainingPeaks.</translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation>Déconnecter Intervals.icu</translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation>Effacer la clé API Intervals.icu enregistrée ?&lt;br&gt;Les sorties ne seront plus envoyées sur Intervals.icu.</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation>La nouvelle langue s&apos;appliquera au prochain démarrage de Velorinox.</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Envoyer les journaux</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation>Impossible de changer de compte utilisateur.</translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation>Impossible d&apos;ajouter le dossier</translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation>Ce dossier est déjà configuré comme dossier vidéo</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation>Le changement de groupe de canaux ANT ne prendra effet qu&apos;après un redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation>Impossible de se connecter à Strava</translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation>Connecté à Strava</translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation>Velorinox est maintenant connecté à Strava.&lt;br&gt;Les sorties seront envoyées sur Strava après leur enregistrement.</translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation>Impossible de se connecter à TrainingPeaks</translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation>Connecté à TrainingPeaks</translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation>Velorinox est maintenant connecté à TrainingPeaks.&lt;br&gt;Les sorties seront envoyées sur TrainingPeaks après leur enregistrement.</translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation>Ouvrir le dossier RLV</translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation>Choisir l&apos;emplacement de téléchargement</translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation>Choisir le dossier des fichiers de sortie</translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation>Impossible d&apos;écrire dans le dossier</translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : choisissez un autre dossier ou modifiez les autorisations.</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Enregistrer les journaux</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.

They apply until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save them.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés dans %1.

Ils restent appliqués jusqu&apos;à la fermeture de Velorinox. Vérifiez que ce fichier et son dossier sont accessibles en écriture, puis ouvrez et quittez à nouveau les paramètres pour les enregistrer.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>Votre configuration des capteurs n&apos;a pas pu être enregistrée dans %1.

Elle reste appliquée jusqu&apos;à la fermeture de Velorinox. Vérifiez que ce fichier et son dossier sont accessibles en écriture, puis ouvrez et quittez à nouveau les paramètres pour l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configuration des capteurs non enregistrée</translation>
    </message>
    <message>
        <source>Sign out from %1?

This computer then forgets your rider profile: your weights, your trainer settings and the services you connected. You can sign back in at any time.</source>
        <translation>Se déconnecter de %1 ?

Cet ordinateur oublie alors votre profil du cycliste : vos poids, les paramètres de votre home trainer et les services que vous avez connectés. Vous pouvez vous reconnecter à tout moment.</translation>
    </message>
    <message>
        <source>Velorinox could not remove the connection from this computer, so nothing was disconnected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then disconnect again.</source>
        <translation>Velorinox n&apos;a pas pu supprimer la connexion de cet ordinateur, rien n&apos;a donc été déconnecté. Vérifiez que le trousseau est déverrouillé et que le dossier des paramètres de Velorinox est accessible en écriture, puis déconnectez à nouveau.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::QueueBuilderBackend</name>
    <message>
        <source>This ride cannot be queued: its video or its distance data is missing.</source>
        <translation>Ce parcours ne peut pas être ajouté à la file : sa vidéo ou ses données de distance manquent.</translation>
    </message>
    <message>
        <source>%1 cannot be queued: its video or its distance data is missing.</source>
        <translation>%1 ne peut pas être ajouté à la file : sa vidéo ou ses données de distance manquent.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation>Cochez pour faire plusieurs tours du tracé</translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation>Ce parcours n&apos;est pas une boucle</translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation>Choisir une séance en mode ERG</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Aucune séance choisie</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Créée par %1</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation>%1 est encore en cours de téléchargement. Attendez la fin, ou revenez en arrière pour suspendre ou supprimer le téléchargement.</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Démarrer la sortie</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation>Par-dessus la vidéo</translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation>Sous la vidéo</translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation>Complet — toutes les données</translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation>Essentiel — Temps, Fréquence cardiaque, Puissance, Vitesse</translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation>Entraînement — Temps, Fréquence cardiaque, Cadence, Puissance, Équilibre G/D</translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation>Parcours — Temps, Puissance, Vitesse, Distance, Pente</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Plein jour</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation>20 % - Très léger</translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation>40 % - Léger</translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation>60 % - Moyen</translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation>80 % - Fort</translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation>100 % - Opaque</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Dénivelé positif</translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation>Altitude actuelle</translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation>Aucun lissage</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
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
        <translation>aucun ajustement</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation>Multiplicateur de pente : %1 fois</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation>Multiplicateur de pente : %1 fois</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>Aucune mesure de puissance. Puissance fixée à %1 watts.
La vitesse sur route est calculée à partir de cette puissance.</translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation>Puissance mesurée par un capteur de puissance ou un home trainer connecté.
La vitesse sur route est calculée à partir de cette puissance.</translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation>La puissance est estimée à partir de votre capteur de vitesse et de la courbe de puissance du home trainer.
La vitesse sur route est calculée à partir de cette puissance.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 — %2 — ne s&apos;est pas connecté lors de la dernière sortie (%n), alors que vos autres capteurs l&apos;ont fait. Velorinox continue de le chercher à chaque sortie.</numerusform>
            <numerusform>%1 — %2 — ne s&apos;est pas connecté lors des %n dernières sorties, alors que vos autres capteurs l&apos;ont fait. Velorinox continue de le chercher à chaque sortie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation>Réessayer l&apos;envoi</translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation>Certaines activités n&apos;ont toujours pas pu être envoyées. Vos sorties sont enregistrées localement et un nouvel envoi sera tenté automatiquement au prochain démarrage de Velorinox. Si un service reste indisponible, vérifiez qu&apos;il est toujours connecté dans %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Paramètres → Intégrations</translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation>Toutes les activités en attente ont bien été envoyées.</translation>
    </message>
    <message>
        <source>No ride is waiting for an upload any more.</source>
        <translation>Plus aucune sortie n&apos;attend d&apos;être envoyée.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation>Le service de tuiles cartographiques a refusé la carte (%1)</translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation>Aucune tuile de carte n&apos;a pu être chargée (%1)</translation>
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
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Demain, %1</translation>
    </message>
    <message>
        <source>this workout</source>
        <translation>cette séance</translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation>Faite en extérieur ?</translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation>Marquer &lt;b&gt;%1&lt;/b&gt; comme effectuée ?</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marquer comme effectuée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation>N&apos;utilisez cette option que si vous avez fait la séance en dehors de Velorinox. Elle compte comme effectuée et ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation>Impossible de joindre Velorinox – veuillez réessayer.</translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation>Vous suivez déjà un plan – consultez Mon plan.</translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation>Cela n&apos;a pas fonctionné – vérifiez vos choix et réessayez.</translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation>Cette séance ne peut plus être modifiée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 sortie · %2 · TSS %3</numerusform>
            <numerusform>%1 sorties · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Choisissez au moins %n jour d&apos;entraînement – la semaine la plus chargée compte %n sortie.</numerusform>
            <numerusform>Choisissez au moins %n jours d&apos;entraînement – la semaine la plus chargée compte %n sorties.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Choisissez au moins %n jour d&apos;entraînement – une des semaines à venir compte %n sortie.</numerusform>
            <numerusform>Choisissez au moins %n jours d&apos;entraînement – une des semaines à venir compte %n sorties.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation>Supprimer le tracé personnalisé ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation>Voulez-vous vraiment supprimer le tracé personnalisé &lt;i&gt;%1&lt;/i&gt; ?</translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation>Téléchargé, partagé avec vous</translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation>Partagé, non terminé</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation>Un autre fichier vidéo est en cours de téléchargement</translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation>Télécharger le fichier vidéo pour éviter le streaming pendant la sortie</translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation>Ce fichier vidéo est partagé avec vous. Il doit être supprimé par son propriétaire</translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation>Supprimer la vidéo téléchargée pour libérer de l&apos;espace sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation>Téléchargement déjà en cours</translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation>Téléchargement déjà en cours : &lt;b&gt;%1&lt;/b&gt;. Attendez la fin d&apos;un téléchargement, ou suspendez-en ou supprimez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation>Impossible de vérifier vos téléchargements</translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation>Velorinox n&apos;a pas pu charger la liste de vos téléchargements depuis le serveur : le téléchargement n&apos;a donc pas démarré. Un nouvel essai est en cours : patientez un instant, puis cliquez de nouveau sur Télécharger. Si le problème persiste, vérifiez votre connexion ou redémarrez Velorinox.</translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation>Nombre maximal de téléchargements atteint</translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation>Supprimer la vidéo téléchargée</translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation>Supprimer la vidéo téléchargée ? Vous pourrez toujours suivre ce parcours en streaming ou le télécharger de nouveau.</translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation>Fichier vidéo trop volumineux</translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace pour télécharger %1.&lt;br&gt;Il faut %2 Mo, mais seuls %3 Mo sont libres.</translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation>Téléchargement arrêté</translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation>Le téléchargement de %1 a été arrêté.&lt;br&gt;%2&lt;br&gt;Vous pouvez relancer le téléchargement depuis la page du parcours.</translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation>Impossible de supprimer le téléchargement</translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation>Impossible de supprimer le téléchargement, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation>%1 % (reste %2)</translation>
    </message>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Votre compte peut conserver jusqu&apos;à %n parcours téléchargé. Supprimez l&apos;un d&apos;eux pour en télécharger un autre :&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Votre compte peut conserver jusqu&apos;à %n parcours téléchargés. Supprimez l&apos;un d&apos;eux pour en télécharger un autre :&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation>Le pré-téléchargement est désactivé pour votre compte utilisateur</translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation>Un parcours est encore en cours de téléchargement. Attendez la fin (ou annulez-le), puis changez l&apos;emplacement.</translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation>Déplacement de vos parcours téléchargés vers le nouvel emplacement…</translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation>L&apos;emplacement de téléchargement ne peut pas être modifié pour le moment (une sortie ou un téléchargement est en cours). Réessayez plus tard.</translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Emplacement de téléchargement modifié. %n parcours téléchargé déplacé.</numerusform>
            <numerusform>Emplacement de téléchargement modifié. %n parcours téléchargés déplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation>Emplacement de téléchargement modifié.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation>Créée par %1</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distance actuelle</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n de vos parcours se raccorde bout à bout : vous le roulerez donc comme un seul parcours continu.</numerusform>
            <numerusform>%n de vos parcours se raccordent bout à bout : vous les roulerez donc comme un seul parcours continu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n de vos parcours se raccorde bout à bout en plusieurs groupes : vous roulerez donc chaque groupe comme un seul parcours continu.</numerusform>
            <numerusform>%n de vos parcours se raccordent bout à bout en plusieurs groupes : vous roulerez donc chaque groupe comme un seul parcours continu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation>Enregistrer chaque groupe sur Strava, TrainingPeaks et intervals.icu comme UNE SEULE activité ?</translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation>Dans tous les cas, chaque sortie est enregistrée séparément sur Velorinox : vos résultats et vos places au classement ne changent pas.</translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation>Parcours qui se raccordent</translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation>Segment %1 sur %2</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation>Enregistrement de votre sortie...</translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation>Quitter pendant un pré-téléchargement</translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation>Vous êtes en train de télécharger des vidéos pour : &lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Voulez-vous vraiment quitter ?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::network::ThirdPartyUploadClient</name>
    <message>
        <source>Sign in to Velorinox first: the connection is kept with your account. Nothing was connected.</source>
        <translation>Connectez-vous d&apos;abord à Velorinox : la connexion est conservée avec votre compte. Rien n&apos;a été connecté.</translation>
    </message>
    <message>
        <source>Velorinox could not store the connection on this computer, so nothing was connected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then connect again.</source>
        <translation>Velorinox n&apos;a pas pu enregistrer la connexion sur cet ordinateur, rien n&apos;a donc été connecté. Vérifiez que le trousseau est déverrouillé et que le dossier des paramètres de Velorinox est accessible en écriture, puis connectez-vous à nouveau.</translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation>Encore %1%2 et %3%4 à grimper, %5 suivant à %6 %</translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation>Encore %1%2 et %3%4 à grimper, pente moyenne de %6 %</translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation>Tour le plus rapide</translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation>Non authentifié</translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation>Velorin est en mode hors ligne. Veuillez redémarrer et vous authentifier.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Paramètres → Capteurs</translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation>Aucun capteur configuré</translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation>Ouvrez %1 et cliquez sur &lt;b&gt;Créer une configuration (ANT+ / BLE)…&lt;/b&gt; pour configurer votre home trainer et vos capteurs.</translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation>Votre home trainer (ANT+ %1)</translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation>Segment terminé</translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation>Segment %1 sur %2 terminé</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>À suivre : %1</translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation>Enregistrez ce segment et roulez le suivant, enregistrez-le et arrêtez la file, ou abandonnez ce segment.</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation>Enregistrer et arrêter la file</translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation>Abandonner et arrêter la file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation>C&apos;est le dernier segment de la file.</translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation>Enregistrer et terminer</translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation>Abandonner et terminer</translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation>Arrêter la file ?</translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation>Vous n&apos;avez pas terminé ce segment.</translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation>%1 W moy.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>You signed out of Velorinox. Click &lt;b&gt;Sign In&lt;/b&gt; in %1 to start this ride.</source>
        <extracomment>%1 is a link to the Account pane of the settings, &quot;Settings → Account&quot;; &quot;Sign In&quot; is its button.</extracomment>
        <translation>Vous vous êtes déconnecté de Velorinox. Cliquez sur &lt;b&gt;Se connecter&lt;/b&gt; dans %1 pour lancer cette sortie.</translation>
    </message>
    <message>
        <source>Settings → Account</source>
        <translation>Paramètres → Compte</translation>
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
        <translation>Roulage libre</translation>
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
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Velorinox %1 est disponible. Vous utilisez la version %2.&lt;/p&gt;&lt;p&gt;Vous pouvez télécharger la nouvelle version sur le &lt;a href=&quot;%3&quot;&gt;site web de Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation>Velorinox est à jour : vous utilisez la dernière version, %1.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation>Velorinox n&apos;a pas pu vérifier si une nouvelle version est disponible. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No releases of Velorinox for this system are listed yet. You are running version %1.&lt;/p&gt;&lt;p&gt;New versions are announced on the &lt;a href=&quot;%2&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune version de Velorinox pour ce système n&apos;est encore publiée. Vous utilisez la version %1.&lt;/p&gt;&lt;p&gt;Les nouvelles versions sont annoncées sur le &lt;a href=&quot;%2&quot;&gt;site de Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation>Dossier de journaux introuvable à %1</translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation>Aucun fichier journal trouvé dans %1</translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation>Journaux envoyés avec succès. Le support vous contactera.</translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation>Échec de l&apos;envoi des journaux : %1</translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation>Une copie de vos journaux a été enregistrée dans :
%1

Veuillez envoyer ce fichier par e-mail à </translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation>Impossible d&apos;enregistrer l&apos;archive des journaux. Vérifiez que votre dossier Velo-Rin existe et que votre Bureau est accessible en écriture.</translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation>Journaux enregistrés dans :
%1

Veuillez envoyer ce fichier par e-mail à </translation>
    </message>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Envoi des journaux partiellement échoué (%n sur %1 réussi) : %2</numerusform>
            <numerusform>Envoi des journaux partiellement échoué (%n sur %1 réussis) : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation>Impossible de télécharger le fichier de test</translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation>Impossible d&apos;enregistrer le fichier de test téléchargé</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloadManager</name>
    <message>
        <source>The video service did not register this download, so it was stopped. Try to download it again later.</source>
        <translation>Le service vidéo n&apos;a pas enregistré ce téléchargement, il a donc été arrêté. Réessayez de le télécharger plus tard.</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation>L&apos;emplacement de téléchargement de cette vidéo n&apos;a pas pu être obtenu auprès du serveur.</translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation>Des informations vidéo inattendues ont été reçues du serveur.</translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation>La connexion a été perdue pendant la vérification du fichier vidéo.</translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation>Le fichier vidéo n&apos;a pas pu être lu depuis le serveur.</translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation>Le lien de téléchargement de cette vidéo n&apos;a pas pu être renouvelé.</translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation>La partie %1 de la vidéo n&apos;a pas pu être téléchargée après %2 tentatives.</translation>
    </message>
</context>
</TS>
