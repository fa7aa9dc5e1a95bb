<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AddSensorConfigDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Set a name for the configuration</source>
        <translation>Ponle un nombre a la configuración</translation>
    </message>
    <message>
        <source>Sensor Configuration</source>
        <translation>Configuración de sensores</translation>
    </message>
    <message>
        <source>ANT+ USB Stick:</source>
        <translation>Llave USB ANT+:</translation>
    </message>
    <message>
        <source>Configuration Name:</source>
        <translation>Nombre de la configuración:</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Rodillo inteligente</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>Potenciómetro</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; can also control your resistance. Use it as your Smart Trainer?</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; también puede controlar la resistencia. ¿Quieres usarlo como rodillo inteligente?</translation>
    </message>
    <message>
        <source>Use as Smart Trainer</source>
        <translation>Usar como rodillo inteligente</translation>
    </message>
    <message>
        <source>Cadence Sensor</source>
        <translation>Sensor de cadencia</translation>
    </message>
    <message>
        <source>Speed Sensor</source>
        <translation>Sensor de velocidad</translation>
    </message>
    <message>
        <source>Heart Rate Sensor</source>
        <translation>Pulsómetro</translation>
    </message>
    <message>
        <source>Simulation Mode</source>
        <translation>Modo de simulación</translation>
    </message>
    <message>
        <source>Direct Power</source>
        <translation>Potencia directa</translation>
    </message>
    <message>
        <source>Virtual Power</source>
        <translation>Potencia virtual</translation>
    </message>
    <message>
        <source>Override wheel size</source>
        <translation>Cambiar tamaño de rueda</translation>
    </message>
    <message>
        <source>Tyre:</source>
        <translation>Neumático:</translation>
    </message>
    <message>
        <source>Custom circumference (mm):</source>
        <translation>Circunferencia personalizada (mm):</translation>
    </message>
    <message>
        <source>Fixed Power</source>
        <translation>Potencia fija</translation>
    </message>
    <message>
        <source>Bluetooth Adapter:</source>
        <translation>Adaptador Bluetooth:</translation>
    </message>
</context>
<context>
    <name>ArticleView</name>
    <message>
        <source>Back to Home</source>
        <translation>Volver a Inicio</translation>
    </message>
    <message>
        <source>This article couldn&apos;t be loaded.</source>
        <translation>No se ha podido cargar este artículo.</translation>
    </message>
    <message>
        <source>Ride %1</source>
        <translation>Rodar %1</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rodarla</translation>
    </message>
</context>
<context>
    <name>BalanceDialItem</name>
    <message>
        <source>L/R</source>
        <extracomment>Left/right pedal power balance on a dial; display space is tight, about three characters.</extracomment>
        <translation>I/D</translation>
    </message>
    <message>
        <source>Q AVG</source>
        <extracomment>The whole ride queue&apos;s average; display space is tight.</extracomment>
        <translation>C MED</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>This lap only; display space is tight, about three characters.</extracomment>
        <translation>VUELTA</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BLE Sensor Diagnostic</source>
        <translation>Diagnóstico de sensores BLE</translation>
    </message>
    <message>
        <source>⚠ &lt;b&gt;Diagnostic tool.&lt;/b&gt; It tests one BLE sensor at a time and &lt;b&gt;doesn&apos;t save it&lt;/b&gt; for your rides.&lt;br&gt;To pair sensors for riding, use &lt;b&gt;Save to Sensor Configuration…&lt;/b&gt; below, or close this and go to &lt;b&gt;Settings → Sensors → Create New Configuration (ANT+ / BLE)…&lt;/b&gt;</source>
        <translation>⚠ &lt;b&gt;Herramienta de diagnóstico.&lt;/b&gt; Prueba un sensor BLE cada vez y &lt;b&gt;no lo guarda&lt;/b&gt; para tus rutas.&lt;br&gt;Para emparejar sensores para rodar, usa &lt;b&gt;Guardar en configuración…&lt;/b&gt; más abajo, o cierra esto y ve a &lt;b&gt;Ajustes → Sensores → Crear nueva configuración (ANT+ / BLE)…&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show all devices</source>
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Off: shows only devices offering the selected Type, so TVs and phones stay hidden. On: shows every BLE device (for debugging).</source>
        <translation>Desactivado: muestra solo los dispositivos que ofrecen el tipo seleccionado, así se ocultan televisores y teléfonos. Activado: muestra todos los dispositivos BLE (para depuración).</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>End Test</source>
        <translation>Terminar prueba</translation>
    </message>
    <message>
        <source>Save to Sensor Configuration…</source>
        <translation>Guardar en configuración…</translation>
    </message>
    <message>
        <source>Closes this test and opens the sensor pairing dialog, which saves sensors for your rides.</source>
        <translation>Cierra esta prueba y abre el diálogo de emparejamiento de sensores, que guarda los sensores para tus rutas.</translation>
    </message>
    <message>
        <source>Live data</source>
        <translation>Datos en directo</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Power (W)</source>
        <translation>Potencia (W)</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Wheel (rpm)</source>
        <translation>Rueda (rpm)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distancia (m)</translation>
    </message>
    <message>
        <source>Elapsed (s)</source>
        <translation>Transcurrido (s)</translation>
    </message>
    <message>
        <source>Trainer control (FTMS)</source>
        <translation>Control del rodillo (FTMS)</translation>
    </message>
    <message>
        <source>Request Control</source>
        <translation>Solicitar control</translation>
    </message>
    <message>
        <source>ERG mode:</source>
        <translation>Modo ERG:</translation>
    </message>
    <message>
        <source>Set Target Power (ERG)</source>
        <translation>Fijar potencia objetivo (ERG)</translation>
    </message>
    <message>
        <source>SIM mode:</source>
        <translation>Modo SIM:</translation>
    </message>
    <message>
        <source>Set Grade (SIM)</source>
        <translation>Fijar pendiente (SIM)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>CalmSpinBox</name>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Escribe un número de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CatalogBackends</name>
    <message>
        <source>⟳ syncing…</source>
        <translation>⟳ sincronizando…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>⚠ Some ride data couldn&apos;t be downloaded — check your connection</source>
        <translation>⚠ No se han podido descargar algunos datos de rutas — comprueba tu conexión</translation>
    </message>
    <message>
        <source>⚠ Sign in to save your rides</source>
        <translation>⚠ Inicia sesión para guardar tus rutas</translation>
    </message>
    <message>
        <source>⚠ Couldn&apos;t save -- please try again</source>
        <translation>⚠ No se ha podido guardar – inténtalo de nuevo</translation>
    </message>
    <message numerus="yes">
        <source>+%n new</source>
        <translation>
            <numerusform>+%n nueva</numerusform>
            <numerusform>+%n nuevas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n vez</numerusform>
            <numerusform>%n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 riding now</source>
        <translation>%1 rodando ahora</translation>
    </message>
</context>
<context>
    <name>CatalogFilterBar</name>
    <message>
        <source>Filter by ride name</source>
        <translation>Filtrar por nombre de ruta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filter by (part of) the name of the ride</source>
        <translation>Filtrar por (parte del) nombre de la ruta</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Filter by country</source>
        <translation>Filtrar por país</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Downloaded only</source>
        <translation>Solo descargadas</translation>
    </message>
    <message>
        <source>Display only rides you have already downloaded to this machine</source>
        <translation>Mostrar solo las rutas que ya has descargado en este equipo</translation>
    </message>
    <message>
        <source>Live riders only</source>
        <translation>Solo con ciclistas en directo</translation>
    </message>
    <message>
        <source>Display rides currently in progress with other cyclists</source>
        <translation>Mostrar las rutas que otros ciclistas están rodando ahora mismo</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Duración estimada</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message numerus="yes">
        <source>%n rides found</source>
        <extracomment>The count of rides the filters let through. English keeps &quot;rides&quot; after 1 as well.</extracomment>
        <translation>
            <numerusform>%n ruta encontrada</numerusform>
            <numerusform>%n rutas encontradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogMap</name>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>No rides with a map location match your filters.</source>
        <translation>Ninguna ruta con ubicación en el mapa coincide con tus filtros.</translation>
    </message>
</context>
<context>
    <name>CatalogPage</name>
    <message>
        <source>No local video files yet</source>
        <translation>Aún no hay archivos de vídeo locales</translation>
    </message>
    <message>
        <source>Couldn&apos;t load rides</source>
        <translation>No se han podido cargar las rutas</translation>
    </message>
    <message>
        <source>Loading rides…</source>
        <translation>Cargando rutas…</translation>
    </message>
    <message>
        <source>No rides match your filters</source>
        <translation>Ninguna ruta coincide con tus filtros</translation>
    </message>
    <message>
        <source>Some ride data couldn&apos;t be downloaded. Check your internet connection and restart Velorinox to try again.</source>
        <translation>No se han podido descargar algunos datos de rutas. Comprueba tu conexión a internet y reinicia Velorinox para volver a intentarlo.</translation>
    </message>
    <message>
        <source>The ride catalog is still loading. Give it a moment, or check your internet connection if this persists.</source>
        <translation>El catálogo de rutas aún se está cargando. Espera un momento o, si esto continúa, comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>This tab shows your own video files (such as RLV or MP4) from the folders in Settings → Videos. Rides you download from Velorinox stay on the Web Rides tab: turn on &quot;Downloaded only&quot; to see them.</source>
        <translation>Esta pestaña muestra tus propios archivos de vídeo (como RLV o MP4) de las carpetas de Ajustes → Vídeos. Las rutas que descargas de Velorinox siguen en la pestaña Rutas web: activa &quot;Solo descargadas&quot; para verlas.</translation>
    </message>
    <message>
        <source>Browse Web Rides</source>
        <translation>Ver rutas web</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>Review queue (%1)  ▸</source>
        <translation>Revisar cola (%1)  ▸</translation>
    </message>
    <message>
        <source>Queue is empty — tap rides to add</source>
        <translation>La cola está vacía — toca rutas para añadirlas</translation>
    </message>
    <message>
        <source>Velorinox Web Rides</source>
        <translation>Rutas web de Velorinox</translation>
    </message>
    <message>
        <source>Locally installed rides</source>
        <translation>Rutas instaladas localmente</translation>
    </message>
    <message>
        <source>Click rides to add them; they&apos;ll play back-to-back.</source>
        <translation>Haz clic en rutas para añadirlas; se harán una tras otra.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Build a Queue</source>
        <translation>Crear una cola</translation>
    </message>
    <message>
        <source>Add more rides</source>
        <translation>Añadir más rutas</translation>
    </message>
    <message>
        <source>Sign in to see the rides</source>
        <translation>Inicia sesión para ver las rutas</translation>
    </message>
    <message>
        <source>The ride catalog comes with your Velorinox account. Sign in, and it loads.</source>
        <translation>El catálogo de rutas va con tu cuenta de Velorinox. Inicia sesión y se cargará.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message numerus="yes">
        <source>Try widening the elevation, difficulty, or distance ranges, or clear the search box to see all %n available ride(s).</source>
        <translation>
            <numerusform>Prueba a ampliar los rangos de desnivel, dificultad o distancia, o vacía el cuadro de búsqueda para ver la %n ruta disponible.</numerusform>
            <numerusform>Prueba a ampliar los rangos de desnivel, dificultad o distancia, o vacía el cuadro de búsqueda para ver las %n rutas disponibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n local video(s), but none match your current filters. Try widening the search criteria.</source>
        <translation>
            <numerusform>Tienes %n vídeo local, pero no coincide con tus filtros actuales. Prueba a ampliar los criterios de búsqueda.</numerusform>
            <numerusform>Tienes %n vídeos locales, pero ninguno coincide con tus filtros actuales. Prueba a ampliar los criterios de búsqueda.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChallengeView</name>
    <message>
        <source>Challenge order</source>
        <translation>Orden del reto</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nombre de la ruta</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Desnivel positivo</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularidad</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>✓ Ride again</source>
        <translation>✓ Repetir</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rodarla</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Deportista</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Ele gain</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Todos los retos</translation>
    </message>
    <message>
        <source>● LIVE NOW</source>
        <translation>● EN DIRECTO</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Insignia conseguida</translation>
    </message>
    <message>
        <source>Total distance</source>
        <translation>Distancia total</translation>
    </message>
    <message>
        <source>Total elevation</source>
        <translation>Desnivel total</translation>
    </message>
    <message>
        <source>Of the period gone</source>
        <translation>Del periodo transcurrido</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Todo hecho</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>%1 por hacer</translation>
    </message>
    <message>
        <source>Challenge ended</source>
        <translation>Reto terminado</translation>
    </message>
    <message>
        <source>Rank %1 of %2 by distance</source>
        <translation>Puesto %1 de %2 por distancia</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>This challenge couldn&apos;t be loaded.</source>
        <translation>No se ha podido cargar este reto.</translation>
    </message>
    <message>
        <source>Challenge Rides</source>
        <translation>Rutas del reto</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Challenge Leaderboard</source>
        <translation>Clasificación del reto</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápidos</translation>
    </message>
    <message>
        <source>My position</source>
        <translation>Mi posición</translation>
    </message>
    <message>
        <source>No leaderboard data yet -- be the first.</source>
        <translation>Aún no hay datos en la clasificación – sé el primero.</translation>
    </message>
    <message>
        <source>This ride is not in your catalogue yet.</source>
        <translation>Esta ruta aún no está en tu catálogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n ruta</numerusform>
            <numerusform>%n rutas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n ride(s)</source>
        <translation>
            <numerusform>de %n ruta</numerusform>
            <numerusform>de %n rutas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to go in %n day(s)</source>
        <translation>
            <numerusform>%1 por hacer en %n día</numerusform>
            <numerusform>%1 por hacer en %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s)</source>
        <translation>
            <numerusform>%n ciclista</numerusform>
            <numerusform>%n ciclistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>top %1 · %n rider(s)</source>
        <translation>
            <numerusform>los %1 mejores · %n ciclista</numerusform>
            <numerusform>los %1 mejores · %n ciclistas</numerusform>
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
        <translation>● EN DIRECTO</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>Challenge period elapsed</source>
        <translation>Periodo del reto transcurrido</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>Empieza el %1</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Badge earned</source>
        <translation>Insignia conseguida</translation>
    </message>
    <message>
        <source>View Challenge</source>
        <translation>Ver reto</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <source>Multi-stage cycling challenges from iconic race routes</source>
        <translation>Retos ciclistas por etapas sobre rutas de carreras míticas</translation>
    </message>
    <message>
        <source>Challenges couldn&apos;t be loaded.</source>
        <translation>No se han podido cargar los retos.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Current challenges</source>
        <translation>Retos actuales</translation>
    </message>
    <message>
        <source>Upcoming challenges</source>
        <translation>Próximos retos</translation>
    </message>
    <message>
        <source>Past challenges</source>
        <translation>Retos pasados</translation>
    </message>
    <message>
        <source>Ended in the last year</source>
        <translation>Terminados en el último año</translation>
    </message>
    <message>
        <source>No challenges right now -- check back soon.</source>
        <translation>No hay retos ahora mismo – vuelve pronto.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n ride(s)</source>
        <translation>
            <numerusform>%1 / %n ruta</numerusform>
            <numerusform>%1 / %n rutas</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to see the challenges and where you stand in them.</source>
        <translation>Inicia sesión para ver los retos y tu posición en ellos.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>CopyableAddress</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiada</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>Resume unfinished ride</source>
        <translation>Reanudar ruta sin terminar</translation>
    </message>
    <message>
        <source>Complete Distance</source>
        <translation>Recorrido completo</translation>
    </message>
</context>
<context>
    <name>CreateNewCourseDialog</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Course name</source>
        <translation>Nombre del recorrido</translation>
    </message>
    <message>
        <source>Type course name here</source>
        <translation>Escribe aquí el nombre del recorrido</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Desnivel positivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save new course</source>
        <translation>Guardar el recorrido nuevo</translation>
    </message>
    <message>
        <source>Provide a name for the course before saving</source>
        <translation>Ponle un nombre al recorrido antes de guardarlo</translation>
    </message>
    <message>
        <source>Move the handles apart to give the course a length</source>
        <translation>Separa los tiradores para darle longitud al recorrido</translation>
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
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Australia/NZ</source>
        <translation>Australia/NZ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
</context>
<context>
    <name>DownloadTestDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Prueba de ajustes de vídeo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This test downloads a few files to measure your connection speed, so make sure you&apos;re on broadband.&lt;/p&gt;&lt;p&gt;It then plays a test video to check which video quality your computer can handle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta prueba descarga algunos archivos para medir la velocidad de tu conexión, así que asegúrate de estar en banda ancha.&lt;/p&gt;&lt;p&gt;Después reproduce un vídeo de prueba para comprobar qué calidad de vídeo puede manejar tu ordenador.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Tests</source>
        <translation>Iniciar pruebas</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Región de descarga</translation>
    </message>
    <message>
        <source>Testing Region</source>
        <translation>Región en prueba</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>Best Download Region</source>
        <translation>Mejor región de descarga</translation>
    </message>
    <message>
        <source>Video Decoding</source>
        <translation>Decodificación de vídeo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Decoding Speed</source>
        <translation>Velocidad de decodificación</translation>
    </message>
    <message>
        <source>Optimal Video Quality</source>
        <translation>Calidad de vídeo óptima</translation>
    </message>
</context>
<context>
    <name>EndRunDialog</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>%1 average</source>
        <translation>%1 de media</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>máx. %1</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <source>↓ %1</source>
        <translation>↓ %1</translation>
    </message>
    <message>
        <source>%1 of FTP</source>
        <translation>%1 del FTP</translation>
    </message>
    <message>
        <source>Average power</source>
        <translation>Potencia media</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>Max power</source>
        <translation>Potencia máx.</translation>
    </message>
    <message>
        <source>%1 (max %2)</source>
        <translation>%1 (máx. %2)</translation>
    </message>
    <message>
        <source>Balance L / R</source>
        <translation>Balance I / D</translation>
    </message>
    <message>
        <source>Norm. power</source>
        <translation>Potencia norm.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorías</translation>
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
        <translation>Nueva mejor marca personal</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Perfil de desnivel</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Time in power zones</source>
        <translation>Tiempo en zonas de potencia</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Rate this ride</source>
        <translation>Valora esta ruta</translation>
    </message>
    <message>
        <source>In your favourites</source>
        <translation>En tus favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Vuelta a la calma</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Guardar actividad</translation>
    </message>
    <message>
        <source>Enter or S to save · Esc to cancel</source>
        <translation>Enter o S para guardar · Esc para cancelar</translation>
    </message>
    <message>
        <source>Enter or S to save</source>
        <translation>Enter o S para guardar</translation>
    </message>
    <message numerus="yes">
        <source>Ring(s) · %1</source>
        <extracomment>Beside the count of Rings the ride earned (&quot;+1&quot;), the size of the ride (&quot;Short&quot;); the word follows the count.</extracomment>
        <translation>
            <numerusform>Anillo · %1</numerusform>
            <numerusform>Anillos · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndRunDialogBackend</name>
    <message>
        <source>End and save ride?</source>
        <translation>¿Terminar y guardar la actividad?</translation>
    </message>
    <message>
        <source>Save ride?</source>
        <translation>¿Guardar la actividad?</translation>
    </message>
    <message>
        <source>Keep ride as favorite?</source>
        <translation>¿Mantener la ruta en favoritos?</translation>
    </message>
    <message>
        <source>Add ride to favorites?</source>
        <translation>¿Añadir la ruta a favoritos?</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>+%1 behind fastest</source>
        <translation>+%1 por detrás del más rápido</translation>
    </message>
    <message>
        <source>Fastest time!</source>
        <translation>¡Mejor tiempo!</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.</source>
        <translation>Solo el recorrido. Tu calentamiento y tu vuelta a la calma se incluyen en los archivos .fit y .tcx guardados.</translation>
    </message>
    <message>
        <source>Course only. Your warm-up and cool-down are included in the saved .fit file.</source>
        <translation>Solo el recorrido. Tu calentamiento y tu vuelta a la calma se incluyen en el archivo .fit guardado.</translation>
    </message>
</context>
<context>
    <name>FirstRunWizard</name>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Te damos la bienvenida a Velorinox</translation>
    </message>
    <message>
        <source>Your Riding Profile</source>
        <translation>Tu perfil de ciclista</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Network &amp; Video Quality</source>
        <translation>Red &amp; calidad de vídeo</translation>
    </message>
    <message>
        <source>Ride Screen Preferences</source>
        <translation>Preferencias de la pantalla de ruta</translation>
    </message>
    <message>
        <source>All set!</source>
        <translation>¡Todo listo!</translation>
    </message>
    <message>
        <source>Let&apos;s get you set up for your first ride. This takes about 2-3 minutes.</source>
        <translation>Vamos a prepararlo todo para tu primera ruta. Solo lleva 2-3 minutos.</translation>
    </message>
    <message>
        <source>These figures feed the ride physics engine — they affect simulated speed and effort on climbs.</source>
        <translation>Estos datos alimentan el motor de física de la ruta: influyen en la velocidad simulada y en el esfuerzo en las subidas.</translation>
    </message>
    <message>
        <source>Pair your smart trainer or power meter, plus any heart rate, cadence or speed sensors. You can also do this later.</source>
        <translation>Empareja tu rodillo inteligente o tu potenciómetro, además de cualquier sensor de frecuencia cardíaca, cadencia o velocidad. También puedes hacerlo más tarde.</translation>
    </message>
    <message>
        <source>We&apos;ll pick the fastest Velorinox download region and recommend the best video quality your hardware can handle.</source>
        <translation>Elegiremos la región de descarga de Velorinox más rápida y te recomendaremos la mejor calidad de vídeo que admita tu equipo.</translation>
    </message>
    <message>
        <source>How the in-ride screen looks while you pedal. All of these are changeable later from Settings → Ride Experience.</source>
        <translation>Cómo se ve la pantalla de ruta mientras pedaleas. Puedes cambiar todo esto más tarde en Ajustes → Experiencia en ruta.</translation>
    </message>
    <message>
        <source>Setup complete!</source>
        <translation>¡Configuración completada!</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;We&apos;ll walk through:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rider profile&lt;/b&gt; — units (metric/imperial), weight, bike weight (used for the ride physics simulation)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensors&lt;/b&gt; — heart rate, power, cadence, and smart trainer if you have them&lt;/li&gt;&lt;li&gt;&lt;b&gt;Network &amp;amp; video quality&lt;/b&gt; — pick the best download region and HD/4K based on your machine&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ride screen preferences&lt;/b&gt; — layout, map, and in-ride display options&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything you set here can be changed later from &lt;b&gt;Settings&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Next&lt;/b&gt; when you&apos;re ready.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vamos a repasar:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Perfil de ciclista&lt;/b&gt; — unidades (métricas/imperiales), peso, peso de la bici (para la simulación física de la ruta)&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sensores&lt;/b&gt; — frecuencia cardíaca, potencia, cadencia y rodillo inteligente, si los tienes&lt;/li&gt;&lt;li&gt;&lt;b&gt;Red &amp;amp; calidad de vídeo&lt;/b&gt; — elige la mejor región de descarga y HD/4K según tu equipo&lt;/li&gt;&lt;li&gt;&lt;b&gt;Preferencias de la pantalla de ruta&lt;/b&gt; — diseño, mapa y opciones de visualización durante la ruta&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Todo lo que configures aquí se puede cambiar después en &lt;b&gt;Ajustes&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Haz clic en &lt;b&gt;Siguiente&lt;/b&gt; cuando estés listo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Roughly accurate is fine; you can refine later.</source>
        <translation>Con un valor aproximado basta; puedes ajustarlo más tarde.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric (kg)</source>
        <translation>Métrico (kg)</translation>
    </message>
    <message>
        <source>Imperial (lbs)</source>
        <translation>Imperial (lbs)</translation>
    </message>
    <message>
        <source>Rider weight</source>
        <translation>Peso del ciclista</translation>
    </message>
    <message>
        <source>Road bike weight</source>
        <translation>Peso de la bici</translation>
    </message>
    <message>
        <source>&lt;p&gt;The pairing dialog scans Bluetooth (BLE) and ANT+ (if a USB stick is plugged in) and saves your sensors as a named configuration.&lt;/p&gt;&lt;p&gt;You&apos;ll need a trainer or power meter set up before your first ride.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El diálogo de emparejamiento busca sensores Bluetooth (BLE) y ANT+ (si hay una llave USB conectada) y los guarda como una configuración con nombre.&lt;/p&gt;&lt;p&gt;Necesitarás tener configurado un rodillo o un potenciómetro antes de tu primera ruta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configure Sensors…</source>
        <translation>Configurar sensores…</translation>
    </message>
    <message>
        <source>&lt;p&gt;The test checks two things:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Download speed&lt;/b&gt; from each region (North America, Europe). The faster one becomes your default.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Video decoding&lt;/b&gt;: how many frames per second your computer can decode. 100+ fps gets 4K UHD, 50–100 fps gets 1080 HD, below 50 fps gets 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;It takes about 30 seconds. If you skip it, Velorinox uses 1080 HD and your account&apos;s region.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La prueba comprueba dos cosas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Velocidad de descarga&lt;/b&gt; desde cada región (Norteamérica, Europa). La más rápida pasa a ser la predeterminada.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Decodificación de vídeo&lt;/b&gt;: cuántos fotogramas por segundo puede decodificar tu ordenador. Con 100+ fps obtienes 4K UHD, con 50–100 fps 1080 HD y por debajo de 50 fps 720 HD.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tarda unos 30 segundos. Si te la saltas, Velorinox usa 1080 HD y la región de tu cuenta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Hacer prueba…</translation>
    </message>
    <message>
        <source>Dock the metrics and profile below the video</source>
        <translation>Colocar las métricas y el perfil debajo del vídeo</translation>
    </message>
    <message>
        <source>On: the metrics and elevation profile sit below the video, which shrinks to make room. Off: they float over the video.</source>
        <translation>Activado: las métricas y el perfil de desnivel van debajo del vídeo, que se reduce para dejarles sitio. Desactivado: flotan sobre el vídeo.</translation>
    </message>
    <message>
        <source>Show Points of Interest during rides</source>
        <translation>Mostrar puntos de interés durante las rutas</translation>
    </message>
    <message>
        <source>Pop-up informational markers at notable locations along the route (peak summits, town entries, etc.).</source>
        <translation>Marcadores informativos emergentes en lugares destacados de la ruta (cimas, entradas a pueblos, etc.).</translation>
    </message>
    <message>
        <source>Color power values by training zone</source>
        <translation>Colorear los valores de potencia por zona de entrenamiento</translation>
    </message>
    <message>
        <source>Numeric power display is tinted to match your power zone (blue/green/yellow/orange/red/purple) so you can read your intensity at a glance.</source>
        <translation>La cifra de potencia se colorea según tu zona de potencia (azul/verde/amarillo/naranja/rojo/morado) para que veas tu intensidad de un vistazo.</translation>
    </message>
    <message>
        <source>In-ride map:</source>
        <translation>Mapa durante la ruta:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &lt;b&gt;Finish&lt;/b&gt;, then pick a ride from &lt;b&gt;Rides&lt;/b&gt; to get started. Your settings apply straight away.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haz clic en &lt;b&gt;Finalizar&lt;/b&gt; y elige una ruta en &lt;b&gt;Rutas&lt;/b&gt; para empezar. Tus ajustes se aplican al momento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Handy keyboard shortcuts during a ride&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle fullscreen&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mark lap&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle map on/off&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle lap display&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle profile views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Take a screenshot&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle metrics views&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;End ride&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Adjust target power (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Toggle ERG mode&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Press &lt;b&gt;H&lt;/b&gt; during a ride to see every shortcut.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;h3 style=&quot;margin-bottom:0;&quot;&gt;Atajos de teclado útiles durante una ruta&lt;/h3&gt;&lt;table cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Activar/desactivar pantalla completa&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;SPACE&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Marcar vuelta&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mostrar/ocultar mapa&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Mostrar/ocultar vuelta&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cambiar vistas del perfil&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hacer una captura de pantalla&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cambiar vistas de métricas&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;ESC&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Terminar ruta&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;UP / DOWN&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ajustar potencia objetivo (ERG)&lt;/td&gt;    &lt;td style=&quot;padding-left:24px;&quot;&gt;&lt;b&gt;E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Activar/desactivar modo ERG&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;i&gt;Pulsa &lt;b&gt;H&lt;/b&gt; durante una ruta para ver todos los atajos.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Need to change something? Open &lt;b&gt;Settings&lt;/b&gt; any time from the gear at the bottom of the left bar. To re-run this wizard, go to &lt;b&gt;Settings → General → Re-run Setup Wizard&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;¿Necesitas cambiar algo? Abre &lt;b&gt;Ajustes&lt;/b&gt; cuando quieras desde el engranaje de la parte inferior de la barra izquierda. Para volver a ejecutar este asistente, ve a &lt;b&gt;Ajustes → General → Volver a ejecutar el asistente&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message>
        <source>New ride</source>
        <translation>Ruta nueva</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Reto</translation>
    </message>
    <message>
        <source>App release</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>%1 climbing</source>
        <translation>%1 de desnivel</translation>
    </message>
    <message>
        <source>~%1 min</source>
        <translation>~%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Anillo</numerusform>
            <numerusform>%1 Anillos</numerusform>
        </translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Ruta corta</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Buena ruta</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Gran ruta</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Ruta enorme</translation>
    </message>
    <message>
        <source>Epic ride</source>
        <translation>Ruta épica</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>On the website</source>
        <translation>En la web</translation>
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
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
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
        <translation>Realeza</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Inmortal</translation>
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
        <translation>Hola de nuevo, %1</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Hola de nuevo</translation>
    </message>
    <message>
        <source>The highest level — the equivalent of riding our entire catalogue.</source>
        <translation>El nivel más alto — el equivalente a rodar todo nuestro catálogo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; para &lt;font color=&quot;%2&quot;&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; Ring(s) to the next star</source>
        <extracomment>The rider level tile: Rings still needed for the next star; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Anillo para la siguiente estrella</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; Anillos para la siguiente estrella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This week: %1 Ring(s)</source>
        <extracomment>The rider level tile: Rings earned this week; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>Esta semana: %1 Anillo</numerusform>
            <numerusform>Esta semana: %1 Anillos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2% vs last week</source>
        <translation>%1 %2% frente a la semana pasada</translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n ride(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n ruta</numerusform>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n rutas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n week(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n semana</numerusform>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At your recent pace: %1 in about %n month(s)</source>
        <extracomment>%1 is the next level&apos;s name.</extracomment>
        <translation>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n mes</numerusform>
            <numerusform>A tu ritmo reciente: %1 en aproximadamente %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Every ride earns Rings: 1 per kilometre plus 1 per 30 metres climbed. A ride that ends lower than it started gives back 1 Ring per 30 metres of net descent, but always earns at least half its kilometres. Your total never drops, so levels never go down. Each level up to Transcendent has 5 stars.</source>
        <translation>Cada ruta da Anillos: 1 por kilómetro más 1 por cada 30 metros de ascenso. Una ruta que termina más abajo de donde empezó devuelve 1 Anillo por cada 30 metros de descenso neto, pero siempre da al menos la mitad de sus kilómetros. Tu total nunca baja, así que nunca pierdes nivel. Cada nivel hasta Trascendente tiene 5 estrellas.</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Semana %1 de %2</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>New ride</source>
        <translation>Ruta nueva</translation>
    </message>
    <message>
        <source>Top rated, not ridden yet</source>
        <translation>Mejor valorada, aún sin rodar</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation>Ascenso</translation>
    </message>
    <message>
        <source>Est. time</source>
        <translation>Tiempo est.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>On the website</source>
        <translation>En la web</translation>
    </message>
    <message>
        <source>Ride it</source>
        <translation>Rodarla</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Leer más</translation>
    </message>
    <message>
        <source>Some rides haven&apos;t been uploaded yet. They are saved on this computer and are retried every time Velorinox starts.</source>
        <translation>Algunas rutas aún no se han subido. Están guardadas en este ordenador y se vuelve a intentar subirlas cada vez que se inicia Velorinox.</translation>
    </message>
    <message>
        <source>Retry now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Your Home screen couldn&apos;t be loaded. Your rides are still one click away under Rides.</source>
        <translation>No se ha podido cargar tu pantalla de Inicio. Tus rutas siguen a un clic en Rutas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Welcome to Velorinox</source>
        <translation>Te damos la bienvenida a Velorinox</translation>
    </message>
    <message>
        <source>Pick your first ride: nearly 1,000 real-world routes filmed on location, from alpine passes to coastal roads. Your rides, challenges and progress will show up here.</source>
        <translation>Elige tu primera ruta: casi 1000 rutas reales filmadas sobre el terreno, desde puertos alpinos hasta carreteras costeras. Aquí aparecerán tus rutas, tus retos y tu progreso.</translation>
    </message>
    <message>
        <source>Browse rides</source>
        <translation>Explorar rutas</translation>
    </message>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>Your dashboard</source>
        <translation>Tu panel</translation>
    </message>
    <message>
        <source>RIDER LEVEL</source>
        <translation>NIVEL DE CICLISTA</translation>
    </message>
    <message>
        <source>RINGS</source>
        <translation>ANILLOS</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <translation>EXPLORADOR</translation>
    </message>
    <message>
        <source>Not ridden yet →</source>
        <translation>Aún sin rodar →</translation>
    </message>
    <message>
        <source>Today&apos;s training</source>
        <translation>Entrenamiento de hoy</translation>
    </message>
    <message>
        <source>Your training</source>
        <translation>Tu entrenamiento</translation>
    </message>
    <message>
        <source>My training</source>
        <translation>Mi entrenamiento</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Next — %1</source>
        <translation>Próximo — %1</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Elegir una ruta</translation>
    </message>
    <message>
        <source>Nothing scheduled ahead — open My training to see your plan.</source>
        <translation>Nada programado — abre Mi entrenamiento para ver tu plan.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Todas las noticias</translation>
    </message>
    <message>
        <source>Your challenges</source>
        <translation>Tus retos</translation>
    </message>
    <message>
        <source>All challenges</source>
        <translation>Todos los retos</translation>
    </message>
    <message>
        <source>✓ Badge earned</source>
        <translation>✓ Insignia conseguida</translation>
    </message>
    <message>
        <source>Recent rides</source>
        <translation>Rutas recientes</translation>
    </message>
    <message>
        <source>All activities</source>
        <translation>Todas las actividades</translation>
    </message>
    <message>
        <source>Ride again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Top rated rides you haven&apos;t done</source>
        <translation>Rutas mejor valoradas que aún no has hecho</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Ver todo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n ride(s)</source>
        <translation>
            <numerusform>%1 de %n ruta</numerusform>
            <numerusform>%1 de %n rutas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rider(s) online</source>
        <translation>
            <numerusform>%n ciclista conectado</numerusform>
            <numerusform>%n ciclistas conectados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n riding now</source>
        <translation>
            <numerusform>%n rodando ahora</numerusform>
            <numerusform>%n rodando ahora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; of %2 ride(s) completed · &lt;b&gt;%3%&lt;/b&gt;</source>
        <translation>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; de %2 ruta completada · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
            <numerusform>&lt;font size=&quot;5&quot; color=&quot;%4&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; de %2 rutas completadas · &lt;b&gt;%3%&lt;/b&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 de %n sesión hecha</numerusform>
            <numerusform>%1 de %n sesiones hechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n scheduled ride(s)</source>
        <translation>
            <numerusform>%n ruta programada</numerusform>
            <numerusform>Las %n rutas programadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LiveCompetitorsTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distancia actual</translation>
    </message>
    <message>
        <source>No riders are currently on this ride.</source>
        <translation>Ahora mismo no hay ciclistas en esta ruta.</translation>
    </message>
</context>
<context>
    <name>LoadCompetitorFromTcxDialog</name>
    <message>
        <source>Load a ride file (FIT or TCX) from a previous ride.</source>
        <translation>Carga un archivo de actividad (FIT o TCX) de una ruta anterior.</translation>
    </message>
    <message>
        <source>Use a FIT or TCX file recorded on this ride and course: one of your Velorinox rides, an export from Strava, or a file from another rider.</source>
        <translation>Usa un archivo FIT o TCX grabado en esta ruta y este recorrido: una de tus rutas de Velorinox, una exportación de Strava o un archivo de otro ciclista.</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Choose TCX file</source>
        <translation>Elegir archivo TCX</translation>
    </message>
    <message>
        <source>Rider Name</source>
        <translation>Nombre del ciclista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in, and Velorinox comes back on its own when you&apos;re done.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicia sesión una vez con tu cuenta de Google; después, Velorinox iniciará tu sesión automáticamente. ¿Es tu primera vez? Crea primero tu cuenta en la web de Velorinox con el inicio de sesión de Google.&lt;/p&gt;&lt;p&gt;El botón de abajo abre el inicio de sesión de Google, y Velorinox vuelve por sí solo cuando termines.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sign in once with your Google account; after that Velorinox signs you in automatically. New here? First create your account on the Velorinox website with Google sign-in.&lt;/p&gt;&lt;p&gt;The button below opens Google sign-in in your web browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inicia sesión una vez con tu cuenta de Google; después, Velorinox iniciará tu sesión automáticamente. ¿Es tu primera vez? Crea primero tu cuenta en la web de Velorinox con el inicio de sesión de Google.&lt;/p&gt;&lt;p&gt;El botón de abajo abre el inicio de sesión de Google en tu navegador.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Already use Velorinox with Google sign-in? Use the Google button above — Sign in with Apple creates a separate account.</source>
        <translation>¿Ya usas Velorinox con el inicio de sesión de Google? Usa el botón de Google de arriba: Iniciar sesión con Apple crea una cuenta distinta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sign-in address</source>
        <translation>Dirección de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>LoginDialogBackend</name>
    <message>
        <source>Error authenticating.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>Account unknown.</source>
        <translation>Cuenta desconocida.</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Cuenta desactivada.</translation>
    </message>
    <message>
        <source>Login not successful.</source>
        <translation>Inicio de sesión fallido.</translation>
    </message>
    <message>
        <source>Performing sign in a web browser window.</source>
        <translation>Iniciando sesión en una ventana del navegador.</translation>
    </message>
    <message>
        <source>Signing in with Apple…</source>
        <translation>Iniciando sesión con Apple…</translation>
    </message>
    <message>
        <source>Signing in completed successfully, getting profile picture.</source>
        <translation>Sesión iniciada correctamente, obteniendo la foto de perfil.</translation>
    </message>
    <message>
        <source>Signing in complete, this dialog will close automatically.</source>
        <translation>Sesión iniciada, esta ventana se cerrará automáticamente.</translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t complete. You can try again, or close this window and sign in later.</source>
        <translation>No se ha completado el inicio de sesión. Puedes volver a intentarlo, o cerrar esta ventana e iniciar sesión más tarde.</translation>
    </message>
    <message>
        <source>Your web browser could not be opened. To sign in, open this address in a web browser on this computer:</source>
        <translation>No se ha podido abrir tu navegador web. Para iniciar sesión, abre esta dirección en un navegador web de este ordenador:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velorinox cannot start</source>
        <translation>Velorinox no puede iniciarse</translation>
    </message>
    <message>
        <source>Velorinox could not load its interface, so no window can be opened.

This is usually caused by a damaged installation. Reinstalling Velorinox normally fixes it.

If it keeps happening, please send us this file and we will look into it:

%1</source>
        <translation>Velorinox no ha podido cargar su interfaz, así que no se puede abrir ninguna ventana.

Suele deberse a una instalación dañada. Reinstalar Velorinox normalmente lo soluciona.

Si vuelve a ocurrir, envíanos este archivo y lo revisaremos:

%1</translation>
    </message>
    <message>
        <source>Your Velorinox folder is cloud-synced</source>
        <translation>Tu carpeta de Velorinox se sincroniza con la nube</translation>
    </message>
    <message>
        <source>Velorinox&apos;s ride data and downloaded videos are in a folder that &lt;b&gt;%1&lt;/b&gt; syncs to the cloud:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;Cloud sync can make these files online-only or lock them. A downloaded ride can then show a &lt;b&gt;black screen&lt;/b&gt;, and in rare cases a ride can be lost while saving.&lt;br&gt;&lt;br&gt;We recommend moving Velorinox&apos;s folder somewhere that is &lt;b&gt;not&lt;/b&gt; synced (for example, directly inside your home folder), or excluding it from %1 sync.</source>
        <translation>Los datos de rutas y los vídeos descargados de Velorinox están en una carpeta que &lt;b&gt;%1&lt;/b&gt; sincroniza con la nube:&lt;br&gt;&lt;i&gt;%2&lt;/i&gt;&lt;br&gt;&lt;br&gt;La sincronización en la nube puede dejar estos archivos solo en línea o bloquearlos. Entonces una ruta descargada puede mostrar una &lt;b&gt;pantalla negra&lt;/b&gt; y, en casos excepcionales, una ruta puede perderse al guardarla.&lt;br&gt;&lt;br&gt;Te recomendamos mover la carpeta de Velorinox a un lugar que &lt;b&gt;no&lt;/b&gt; esté sincronizado (por ejemplo, directamente dentro de tu carpeta personal), o excluirla de la sincronización de %1.</translation>
    </message>
    <message>
        <source>A sensor is not connecting</source>
        <translation>Un sensor no se conecta</translation>
    </message>
    <message>
        <source>Remove it</source>
        <translation>Quitarlo</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Never remind me</source>
        <translation>No volver a recordármelo</translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;Velorinox keeps looking for it every time you ride. If you no longer use it, removing it from your sensor configuration will stop that.</source>
        <translation>%1&lt;br&gt;&lt;br&gt;Velorinox sigue buscándolo cada vez que ruedas. Si ya no lo usas, quítalo de tu configuración de sensores para que deje de hacerlo.</translation>
    </message>
    <message>
        <source>Sensor removed</source>
        <translation>Sensor quitado</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; has been removed from your sensor configuration.&lt;br&gt;&lt;br&gt;You can pair it again at any time from %2.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; se ha quitado de tu configuración de sensores.&lt;br&gt;&lt;br&gt;Puedes volver a emparejarlo cuando quieras desde %2.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Ajustes → Sensores</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 ridden on %2.&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1, rodada el %2.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>
                                 Completed uploads:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </source>
        <translation>
                                 Subidas completadas:&lt;br&gt;
                                 &lt;ul&gt;
                                 %1
                                 &lt;/ul&gt;
                                 </translation>
    </message>
    <message>
        <source>Uploads completed</source>
        <translation>Subidas completadas</translation>
    </message>
    <message>
        <source>Activities that failed to upload have now been uploaded</source>
        <translation>Las actividades que no se habían podido subir ya se han subido</translation>
    </message>
    <message>
        <source>The ride is saved in your Rides folder, so you can upload it by hand if you still want it there.</source>
        <translation>La actividad está guardada en tu carpeta Rides, así que puedes subirla a mano si aún la quieres allí.</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there is nothing to upload.</source>
        <translation>Esta ruta no grabó ningún dato, así que no hay nada que subir.</translation>
    </message>
    <message>
        <source>For Velorinox, please contact support and include the ride file from your Rides folder.</source>
        <translation>Para Velorinox, ponte en contacto con el soporte e incluye el archivo de actividad de tu carpeta Rides.</translation>
    </message>
    <message>
        <source>We tried three times and could not upload:

  • %1

%2</source>
        <translation>Lo hemos intentado tres veces y no hemos podido subir:

  • %1

%2</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Subida detenida</translation>
    </message>
    <message>
        <source>Interrupted ride recovered</source>
        <translation>Ruta interrumpida recuperada</translation>
    </message>
    <message>
        <source>Your last ride was interrupted before it could be saved (for example, the app or computer shut down).&lt;br&gt;&lt;br&gt;We saved the recovered ride here:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;You can upload this file to Strava or another training site. Open the folder now?</source>
        <translation>Tu última ruta se interrumpió antes de poder guardarse (por ejemplo, porque se cerró la aplicación o se apagó el ordenador).&lt;br&gt;&lt;br&gt;Hemos guardado la ruta recuperada aquí:&lt;br&gt;&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;Puedes subir este archivo a Strava o a otra web de entrenamiento. ¿Abrir la carpeta ahora?</translation>
    </message>
    <message>
        <source>Unable to download web rides</source>
        <translation>No se han podido descargar las rutas web</translation>
    </message>
    <message>
        <source>Press OK to try again or Cancel to only use local rides</source>
        <translation>Pulsa OK para volver a intentarlo o Cancelar para usar solo las rutas locales</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1&lt;/b&gt; has not connected for the last %n ride(s), while your other sensors have.&lt;br&gt;&lt;br&gt;That usually means it has a flat battery, is out of range or switched off, or is a sensor you no longer use.</source>
        <translation>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; no se ha conectado en la última ruta (%n), mientras que tus otros sensores sí.&lt;br&gt;&lt;br&gt;Eso suele significar que tiene la batería agotada, está fuera de alcance o apagado, o es un sensor que ya no usas.</numerusform>
            <numerusform>&lt;b&gt;%1&lt;/b&gt; no se ha conectado en las últimas %n rutas, mientras que tus otros sensores sí.&lt;br&gt;&lt;br&gt;Eso suele significar que tiene la batería agotada, está fuera de alcance o apagado, o es un sensor que ya no usas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n unfinished video download(s), do you want to continue downloading?</source>
        <translation>
            <numerusform>Tienes %n descarga de vídeo sin terminar, ¿quieres continuar descargándola?</numerusform>
            <numerusform>Tienes %n descargas de vídeo sin terminar, ¿quieres continuar descargándolas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configuración de sensores no guardada</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>No se ha podido guardar tu configuración de sensores en %1.

Se aplica hasta que cierres Velorinox. Asegúrate de que se pueda escribir en este archivo y en su carpeta y, después, abre y cierra de nuevo los ajustes para guardarla.</translation>
    </message>
</context>
<context>
    <name>MainWindowShell</name>
    <message>
        <source>⚠  You are offline. Cached rides are shown; uploads and live-session features are paused until your connection returns.</source>
        <translation>⚠  Estás sin conexión. Se muestran las rutas guardadas en caché; las subidas y las funciones de sesión en directo quedan en pausa hasta que vuelva la conexión.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Choose a Ride for &lt;b&gt;%1&lt;/b&gt;, then Select Ride.</source>
        <translation>Elige una ruta para &lt;b&gt;%1&lt;/b&gt; y luego pulsa Seleccionar ruta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Volver a Inicio</translation>
    </message>
    <message>
        <source>Back to Challenges</source>
        <translation>Volver a Retos</translation>
    </message>
    <message>
        <source>Back to Training</source>
        <translation>Volver a Entrenamiento</translation>
    </message>
    <message>
        <source>Back to Rides</source>
        <translation>Volver a Rutas</translation>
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
        <translation>C MED</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The average of this lap only; display space is tight, about three characters.</extracomment>
        <translation>VUELTA</translation>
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
        <translation>Tus sensores — en verde mientras llegan datos. Haz clic para abrir Ajustes → Sensores.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Signed in as %1 — Account</source>
        <translation>Sesión iniciada como %1 — Cuenta</translation>
    </message>
    <message>
        <source>Not signed in — Account</source>
        <translation>Sin sesión iniciada — Cuenta</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CLAROS</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>OSCUROS</translation>
    </message>
</context>
<context>
    <name>PreDownloadManager</name>
    <message>
        <source>The new folder can&apos;t be created or written to.</source>
        <translation>No se puede crear la nueva carpeta o no se puede escribir en ella.</translation>
    </message>
    <message>
        <source>Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.</source>
        <translation>No se han podido copiar las rutas descargadas, así que no se ha cambiado nada. Comprueba la nueva carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Not enough free space in the new folder (%1 GB needed, %2 GB free).</source>
        <translation>No hay suficiente espacio libre en la nueva carpeta (se necesitan %1 GB, hay %2 GB libres).</translation>
    </message>
</context>
<context>
    <name>PreferencesQmlWindow</name>
    <message>
        <source>BLE Sensor Diagnostic — does not save to ride configuration</source>
        <translation>Diagnóstico de sensores BLE — no guarda en la configuración de sensores</translation>
    </message>
    <message>
        <source>Create New Sensor Configuration</source>
        <translation>Crear una configuración de sensores</translation>
    </message>
    <message>
        <source>Edit Sensor Configuration</source>
        <translation>Editar la configuración de sensores</translation>
    </message>
    <message>
        <source>Video Settings Test</source>
        <translation>Prueba de ajustes de vídeo</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Velorinox — First Run Setup</source>
        <translation>Velorinox — Configuración inicial</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Crear recorrido nuevo</translation>
    </message>
    <message>
        <source>Save ride</source>
        <translation>Guardar actividad</translation>
    </message>
    <message>
        <source>Cool down</source>
        <translation>Vuelta a la calma</translation>
    </message>
    <message>
        <source>Continue riding</source>
        <translation>Seguir rodando</translation>
    </message>
    <message>
        <source>End Ride?</source>
        <translation>¿Terminar la actividad?</translation>
    </message>
    <message>
        <source>Really discard?</source>
        <translation>¿Descartar de verdad?</translation>
    </message>
    <message>
        <source>Do you really want to discard this ride?</source>
        <translation>¿Seguro que quieres descartar esta actividad?</translation>
    </message>
    <message>
        <source>Load competitor file for ride</source>
        <translation>Cargar archivo de rival para la ruta</translation>
    </message>
    <message>
        <source>Choose a file for %1 - %2</source>
        <translation>Elige un archivo para %1 - %2</translation>
    </message>
    <message>
        <source>Activity Files (*.fit *.tcx)</source>
        <translation>Archivos de actividad (*.fit *.tcx)</translation>
    </message>
    <message>
        <source>Distance %1%2, Altitude %3%4, Slope %5%</source>
        <translation>Distancia %1%2, altitud %3%4, pendiente %5%</translation>
    </message>
    <message>
        <source>Saving Activity</source>
        <translation>Guardando actividad</translation>
    </message>
    <message>
        <source>Error saving activity</source>
        <translation>Error al guardar la actividad</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Error al subir la actividad</translation>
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
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Short, friendly plans to build the habit and learn how each effort feels.</source>
        <translation>Planes cortos y asequibles para crear el hábito y aprender cómo se siente cada esfuerzo.</translation>
    </message>
    <message>
        <source>A balanced mix of riding to get fitter all round.</source>
        <translation>Una combinación equilibrada para ponerte en forma en todos los aspectos.</translation>
    </message>
    <message>
        <source>Raise your threshold power with sweet spot and threshold work.</source>
        <translation>Sube tu potencia umbral con trabajo de sweet spot y de umbral.</translation>
    </message>
    <message>
        <source>Strength, long efforts and repeats for the mountains.</source>
        <translation>Fuerza, esfuerzos largos y repeticiones para la montaña.</translation>
    </message>
    <message>
        <source>Long rides and event pace for gran fondos and big days out.</source>
        <translation>Rutas largas y ritmo de prueba para marchas cicloturistas y grandes jornadas.</translation>
    </message>
    <message>
        <source>Sharpness, punch and a taper for race day.</source>
        <translation>Chispa, explosividad y una puesta a punto para el día de la carrera.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Hecha al aire libre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltada</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>No realizada</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planificada</translation>
    </message>
    <message>
        <source>%1 h / week</source>
        <translation>%1 h / semana</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Elegir entrenamiento</translation>
    </message>
    <message>
        <source>This workout will take longer than it will take to finish the ride.</source>
        <translation>Este entrenamiento durará más de lo que se tarda en terminar la ruta.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Workout too long</source>
        <translation>Entrenamiento demasiado largo</translation>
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
        <translation>ppm</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DIST</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>SPD</source>
        <translation>VEL</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>CAD</source>
        <translation>CAD</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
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
        <translation>Cola de rutas</translation>
    </message>
    <message>
        <source>Rides play back-to-back. Each is saved as its own activity.</source>
        <translation>Las rutas se reproducen una tras otra. Cada una se guarda como una actividad independiente.</translation>
    </message>
    <message>
        <source>Add rides from the catalog to build your queue.</source>
        <translation>Añade rutas del catálogo para crear tu cola.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>No rides in the queue yet.</source>
        <translation>Aún no hay rutas en la cola.</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Duración estimada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Iniciar cola</translation>
    </message>
    <message>
        <source>Add at least 2 rides to start a queue.</source>
        <translation>Añade al menos 2 rutas para iniciar una cola.</translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialog</name>
    <message>
        <source>Queue complete</source>
        <translation>Cola completada</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) completed — each saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of saved segments of the queue.</extracomment>
        <translation>
            <numerusform>%n ruta completada — guardada por separado.</numerusform>
            <numerusform>%n rutas completadas — cada una guardada por separado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation ↑</source>
        <translation>Desnivel ↑</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Avg power</source>
        <translation>Potencia media</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>Calorías</translation>
    </message>
    <message>
        <source>Rate your rides</source>
        <translation>Valora tus rutas</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) saved separately.</source>
        <extracomment>The queue summary&apos;s subtitle when some segments were not saved; %n is the number that were.</extracomment>
        <translation>
            <numerusform>%n ruta guardada por separado.</numerusform>
            <numerusform>%n rutas guardadas por separado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s) could not be saved.</source>
        <extracomment>The queue summary&apos;s subtitle; %n is the number of segments of the queue whose save failed.</extracomment>
        <translation>
            <numerusform>%n ruta no se pudo guardar.</numerusform>
            <numerusform>%n rutas no se pudieron guardar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueSummaryDialogBackend</name>
    <message>
        <source>Queue complete</source>
        <translation>Cola completada</translation>
    </message>
</context>
<context>
    <name>QuickVideoWidget</name>
    <message>
        <source>Getting Video Information</source>
        <translation>Obteniendo información del vídeo</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Cargando vídeo</translation>
    </message>
    <message>
        <source>Buffering video for custom course start…</source>
        <translation>Almacenando en búfer el vídeo para el inicio del recorrido personalizado…</translation>
    </message>
    <message>
        <source>Buffering Video</source>
        <translation>Almacenando vídeo en búfer</translation>
    </message>
    <message>
        <source>Begin cycling to start ride.&lt;br&gt;Press SPACE BAR to mark a lap.&lt;br&gt;Press ESC to end ride.</source>
        <translation>Empieza a pedalear para iniciar la ruta.&lt;br&gt;Pulsa SPACE BAR para marcar una vuelta.&lt;br&gt;Pulsa ESC para terminar la ruta.</translation>
    </message>
    <message>
        <source>No power data from your trainer or power meter.&lt;br&gt;&lt;br&gt;Pedalling cannot start the ride until one connects.&lt;br&gt;Check Settings &amp;rarr; Sensors, or restart Velorinox.</source>
        <translation>No llegan datos de potencia de tu rodillo ni de tu potenciómetro.&lt;br&gt;&lt;br&gt;Pedalear no iniciará la ruta hasta que se conecte uno de ellos.&lt;br&gt;Revisa Ajustes &amp;rarr; Sensores o reinicia Velorinox.</translation>
    </message>
    <message>
        <source>The video is taking longer than usual to load.&lt;br&gt;This is usually a slow or interrupted internet connection.&lt;br&gt;&lt;br&gt;Press &lt;b&gt;Esc&lt;/b&gt; to exit and start the ride again.</source>
        <translation>El vídeo está tardando más de lo normal en cargar.&lt;br&gt;Suele deberse a una conexión a internet lenta o interrumpida.&lt;br&gt;&lt;br&gt;Pulsa &lt;b&gt;Esc&lt;/b&gt; para salir y vuelve a iniciar la ruta.</translation>
    </message>
    <message>
        <source>Lap %1 — %2</source>
        <translation>Vuelta %1 — %2</translation>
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
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>Avg %1</source>
        <translation>Media %1</translation>
    </message>
    <message>
        <source>Ride Finished in %1.&lt;br&gt;Continue cycling to perform cooling down.&lt;br&gt;Press ESC or stop cycling to end ride.&lt;br&gt;</source>
        <translation>Ruta terminada en %1.&lt;br&gt;Sigue pedaleando para hacer la vuelta a la calma.&lt;br&gt;Pulsa ESC o deja de pedalear para terminar la ruta.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride before riding.</source>
        <translation>&lt;br&gt;Si el problema continúa, plantéate descargar la ruta antes de rodarla.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;4K UHD video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Si el problema continúa, plantéate descargar la ruta o desactivar&lt;br&gt;el vídeo 4K UHD en Ajustes &amp;rarr; Vídeos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;If this problem persists, consider downloading the ride or disabling&lt;br&gt;1080P video in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Si el problema continúa, plantéate descargar la ruta o desactivar&lt;br&gt;el vídeo 1080P en Ajustes &amp;rarr; Vídeos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 4K UHD video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Plantéate desactivar la opción de vídeo 4K UHD en tu próxima ruta.&lt;br&gt;Puedes configurarlo en Ajustes &amp;rarr; Vídeos.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please consider disabling 1080P video option for your next ride.&lt;br&gt;Configure this in Settings &amp;rarr; Videos.</source>
        <translation>&lt;br&gt;Plantéate desactivar la opción de vídeo 1080P en tu próxima ruta.&lt;br&gt;Puedes configurarlo en Ajustes &amp;rarr; Vídeos.</translation>
    </message>
    <message>
        <source>Download buffer is low or empty.&lt;br&gt;Please continue cycling while Velorinox tries to download the video.</source>
        <translation>El búfer de descarga está bajo o vacío.&lt;br&gt;Sigue pedaleando mientras Velorinox intenta descargar el vídeo.</translation>
    </message>
    <message>
        <source>Video playback buffer is low or empty.&lt;br&gt;Video may start lagging behind your actual position.</source>
        <translation>El búfer de reproducción del vídeo está bajo o vacío.&lt;br&gt;El vídeo puede empezar a ir por detrás de tu posición real.</translation>
    </message>
    <message>
        <source>Downloaded video couldn&apos;t be read — switching to streaming. Your ride continues.</source>
        <translation>No se ha podido leer el vídeo descargado — se pasa a streaming. Tu ruta continúa.</translation>
    </message>
    <message>
        <source>Your settings are %1 but you are running a %2 downloaded version</source>
        <translation>Tus ajustes indican %1, pero estás usando una versión descargada en %2</translation>
    </message>
    <message>
        <source>Coach activated at %1W</source>
        <translation>Entrenador activado a %1 W</translation>
    </message>
    <message>
        <source>Coach deactivated</source>
        <translation>Entrenador desactivado</translation>
    </message>
    <message>
        <source>Coach power changed to %1W</source>
        <translation>Potencia del entrenador cambiada a %1 W</translation>
    </message>
    <message>
        <source>Changed to ERG MODE with target power %1W.&lt;br&gt;Use UP/Down keys to change target power.</source>
        <translation>Cambiado a MODO ERG con potencia objetivo de %1 W.&lt;br&gt;Usa las flechas arriba y abajo para cambiar la potencia objetivo.</translation>
    </message>
    <message>
        <source>Changed to SIMULATION MODE.&lt;br&gt;Will use grades of track.</source>
        <translation>Cambiado a MODO SIMULACIÓN.&lt;br&gt;Se usarán las pendientes del recorrido.</translation>
    </message>
    <message>
        <source>Changed target power to %1W</source>
        <translation>Potencia objetivo cambiada a %1 W</translation>
    </message>
    <message>
        <source>Ride has ended but workout is not finished. Please continue the workout.</source>
        <translation>La ruta ha terminado, pero el entrenamiento no. Continúa con el entrenamiento.</translation>
    </message>
    <message>
        <source>The target power on screen isn&apos;t reaching it.</source>
        <translation>La potencia objetivo que ves en pantalla no le está llegando.</translation>
    </message>
    <message>
        <source>The gradient on screen isn&apos;t reaching it.</source>
        <translation>La pendiente que ves en pantalla no le está llegando.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your trainer isn&apos;t accepting resistance changes.&lt;/b&gt;&lt;br&gt;%1 Turn the trainer off and on again to fix it;&lt;br&gt;restarting Velorinox won&apos;t help.</source>
        <translation>&lt;b&gt;Tu rodillo no acepta cambios de resistencia.&lt;/b&gt;&lt;br&gt;%1 Apaga y vuelve a encender el rodillo para solucionarlo;&lt;br&gt;reiniciar Velorinox no servirá.</translation>
    </message>
    <message>
        <source>Trainer resistance is working again.</source>
        <translation>La resistencia del rodillo vuelve a funcionar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 isn&apos;t responding.&lt;/b&gt;&lt;br&gt;If it&apos;s connected to a phone or watch, disconnect it there;&lt;br&gt;Velorinox keeps trying in the background.</source>
        <translation>&lt;b&gt;%1 no responde.&lt;/b&gt;&lt;br&gt;Si está conectado a un teléfono o un reloj, desconéctalo allí;&lt;br&gt;Velorinox sigue intentándolo en segundo plano.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 is set up only as your power meter.&lt;/b&gt;&lt;br&gt;Velorinox reads your watts but can&apos;t change the resistance, so it won&apos;t follow the road.&lt;br&gt;Set it as your Smart Trainer in Settings → Sensors.</source>
        <translation>&lt;b&gt;%1 está configurado solo como potenciómetro.&lt;/b&gt;&lt;br&gt;Velorinox lee tus vatios, pero no puede cambiar la resistencia, así que no seguirá la carretera.&lt;br&gt;Configúralo como rodillo inteligente en Ajustes → Sensores.</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Final Ranking</source>
        <translation>Clasificación final</translation>
    </message>
    <message>
        <source>Live Ranking</source>
        <translation>Clasificación en directo</translation>
    </message>
</context>
<context>
    <name>RecordedCompetitorsTable</name>
    <message>
        <source>Load Competitor from file</source>
        <translation>Cargar rival desde un archivo</translation>
    </message>
    <message>
        <source>Load a FIT or TCX file (for example from Strava or Garmin Connect) to race it on this ride.</source>
        <translation>Carga un archivo FIT o TCX (por ejemplo de Strava o Garmin Connect) para competir contra él en esta ruta.</translation>
    </message>
    <message>
        <source>My activities</source>
        <translation>Mis actividades</translation>
    </message>
    <message>
        <source>Show only your own activities. Available once you&apos;ve ridden this course.</source>
        <translation>Muestra solo tus propias actividades. Disponible cuando hayas rodado este recorrido.</translation>
    </message>
    <message>
        <source>Pick activities to race</source>
        <translation>Elige actividades contra las que competir</translation>
    </message>
    <message>
        <source>Rider</source>
        <translation>Ciclista</translation>
    </message>
    <message>
        <source>Finish Time</source>
        <translation>Tiempo final</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pot.</translation>
    </message>
    <message>
        <source>Watt/Kg</source>
        <translation>W/kg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message numerus="yes">
        <source>(%n selected)</source>
        <translation>
            <numerusform>(%n seleccionada)</numerusform>
            <numerusform>(%n seleccionadas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n activities to race against: your own rides and other riders&apos;.</source>
        <translation>
            <numerusform>Elige hasta %n actividad contra la que competir: tus propias rutas y las de otros ciclistas.</numerusform>
            <numerusform>Elige hasta %n actividades contra las que competir: tus propias rutas y las de otros ciclistas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 selected</source>
        <translation>
            <numerusform>%n de %1 seleccionada</numerusform>
            <numerusform>%n de %1 seleccionadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RideDetails</name>
    <message>
        <source>Back to Rides</source>
        <translation>Volver a Rutas</translation>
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
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Duración estimada</translation>
    </message>
    <message>
        <source>Multiple laps:</source>
        <translation>Varias vueltas:</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Coach is disabled when riding a workout</source>
        <translation>El entrenador no está disponible cuando ruedas un entrenamiento</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Ningún entrenamiento seleccionado</translation>
    </message>
    <message>
        <source>Ride this route with a structured workout: Choose Workout picks one from the library or your own files.</source>
        <translation>Rueda esta ruta con un entrenamiento estructurado: Elegir entrenamiento te permite escoger uno de la biblioteca o de tus propios archivos.</translation>
    </message>
    <message>
        <source>Choose Workout</source>
        <translation>Elegir entrenamiento</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Por %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Esfuerzo máximo</translation>
    </message>
    <message>
        <source>Clear Workout</source>
        <translation>Quitar entrenamiento</translation>
    </message>
    <message>
        <source>A coach with your weight and bike weight rides at a steady power to help you pace. During the ride, press &lt;b&gt;C&lt;/b&gt; to turn it on or off and &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; to change its power.</source>
        <translation>Un entrenador con tu peso y el de tu bici rueda a una potencia constante para ayudarte a regular el ritmo. Durante la ruta, pulsa &lt;b&gt;C&lt;/b&gt; para activarlo o desactivarlo y &lt;b&gt;-&lt;/b&gt; / &lt;b&gt;=&lt;/b&gt; para cambiar su potencia.</translation>
    </message>
    <message>
        <source>Use a coach</source>
        <translation>Usar un entrenador</translation>
    </message>
    <message>
        <source>Coach Power</source>
        <translation>Potencia del entrenador</translation>
    </message>
    <message>
        <source>W (%1 W/kg)</source>
        <translation>W (%1 W/kg)</translation>
    </message>
    <message>
        <source>Coach Ride Time</source>
        <translation>Tiempo del entrenador</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Recorded Competitors</source>
        <translation>Rivales grabados</translation>
    </message>
    <message>
        <source>Live Competitors</source>
        <translation>Rivales en directo</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Iniciar ruta</translation>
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
        <translation>FALTA</translation>
    </message>
    <message>
        <source>SLP</source>
        <extracomment>Gradient on a dial; display space is tight, about three characters.</extracomment>
        <translation>PEND</translation>
    </message>
    <message>
        <source>Q GAIN</source>
        <extracomment>Elevation gained over the whole ride queue; display space is tight.</extracomment>
        <translation>C DESN</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Cumulative elevation gain so far; display space is tight, about three characters.</extracomment>
        <translation>DESN</translation>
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
        <translation>VUELTA</translation>
    </message>
</context>
<context>
    <name>RideFlagButton</name>
    <message>
        <source>On the website</source>
        <translation>En la web</translation>
    </message>
    <message>
        <source>Remove from scheduled rides</source>
        <translation>Quitar de rutas programadas</translation>
    </message>
    <message>
        <source>Add to scheduled rides</source>
        <translation>Añadir a rutas programadas</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>RideGuiMain</name>
    <message>
        <source>Showing lap figures</source>
        <translation>Mostrando datos de la vuelta</translation>
    </message>
    <message>
        <source>Showing ride figures</source>
        <translation>Mostrando datos de la ruta</translation>
    </message>
    <message>
        <source>Queue totals are shown when you ride a queue</source>
        <translation>Los totales de la cola se muestran cuando ruedas una cola</translation>
    </message>
    <message>
        <source>Queue totals</source>
        <translation>Totales de la cola</translation>
    </message>
    <message>
        <source>Segment totals</source>
        <translation>Totales del segmento</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Map size: %1</source>
        <translation>Tamaño del mapa: %1</translation>
    </message>
    <message>
        <source>Continuing in %1s…</source>
        <translation>Continúa en %1s…</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue  ·  S: skip next</source>
        <translation>Enter: continuar  ·  Esc: terminar cola  ·  S: saltar siguiente</translation>
    </message>
    <message>
        <source>Enter: continue  ·  Esc: end queue</source>
        <translation>Enter: continuar  ·  Esc: terminar cola</translation>
    </message>
    <message>
        <source>End queue</source>
        <translation>Terminar cola</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Saltar siguiente</translation>
    </message>
    <message>
        <source>Continue now</source>
        <translation>Continuar ya</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Take Screenshot  [S]</source>
        <translation>Hacer captura de pantalla  [S]</translation>
    </message>
    <message>
        <source>Mark Lap  [Space]</source>
        <translation>Marcar vuelta  [Space]</translation>
    </message>
    <message>
        <source>Stop Ride  [Esc]</source>
        <translation>Detener ruta  [Esc]</translation>
    </message>
    <message>
        <source>Next View Layout  [V]</source>
        <translation>Siguiente diseño de vista  [V]</translation>
    </message>
    <message>
        <source>Toggle Overlay  [O]</source>
        <translation>Mostrar/ocultar superposición  [O]</translation>
    </message>
    <message>
        <source>Toggle Map  [M]</source>
        <translation>Mostrar/ocultar mapa  [M]</translation>
    </message>
    <message>
        <source>Map Size: %1  [Z]</source>
        <translation>Tamaño del mapa: %1  [Z]</translation>
    </message>
    <message>
        <source>Toggle Rankings  [R]</source>
        <translation>Mostrar/ocultar clasificación  [R]</translation>
    </message>
    <message>
        <source>Cycle Profile Panel  [P]</source>
        <translation>Cambiar panel de perfil  [P]</translation>
    </message>
    <message>
        <source>Toggle Fullscreen  [F]</source>
        <translation>Activar/desactivar pantalla completa  [F]</translation>
    </message>
    <message>
        <source>Toggle Lap Bar  [L]</source>
        <translation>Mostrar/ocultar barra de vuelta  [L]</translation>
    </message>
    <message>
        <source>Toggle Queue Totals  [T]</source>
        <translation>Mostrar/ocultar totales de la cola  [T]</translation>
    </message>
    <message>
        <source>Show Shortcut Keys  [H]</source>
        <translation>Mostrar atajos de teclado  [H]</translation>
    </message>
    <message>
        <source>Increase Fixed Power  [.]</source>
        <translation>Aumentar potencia fija  [.]</translation>
    </message>
    <message>
        <source>Decrease Fixed Power  [,]</source>
        <translation>Reducir potencia fija  [,]</translation>
    </message>
    <message>
        <source>Toggle ERG Mode  [E]</source>
        <translation>Activar/desactivar modo ERG  [E]</translation>
    </message>
    <message>
        <source>ERG: Increase Power  [↑]</source>
        <translation>ERG: aumentar potencia  [↑]</translation>
    </message>
    <message>
        <source>ERG: Decrease Power  [↓]</source>
        <translation>ERG: reducir potencia  [↓]</translation>
    </message>
    <message>
        <source>Toggle Coach  [C]</source>
        <translation>Activar/desactivar entrenador  [C]</translation>
    </message>
    <message>
        <source>Coach: Increase Power  [Q]</source>
        <translation>Entrenador: aumentar potencia  [Q]</translation>
    </message>
    <message>
        <source>Coach: Decrease Power  [A]</source>
        <translation>Entrenador: reducir potencia  [A]</translation>
    </message>
    <message>
        <source>Workout: Increase FTP  [↑]</source>
        <translation>Entrenamiento: aumentar FTP  [↑]</translation>
    </message>
    <message>
        <source>Workout: Decrease FTP  [↓]</source>
        <translation>Entrenamiento: reducir FTP  [↓]</translation>
    </message>
    <message>
        <source>Workout: Skip Interval  [Tab]</source>
        <translation>Entrenamiento: saltar intervalo  [Tab]</translation>
    </message>
    <message>
        <source>Workout: Pause / Resume  [I]</source>
        <translation>Entrenamiento: pausar / reanudar  [I]</translation>
    </message>
</context>
<context>
    <name>RideVideo</name>
    <message>
        <source>The ranking is shown when you ride against competitors</source>
        <translation>La clasificación se muestra cuando ruedas contra rivales</translation>
    </message>
</context>
<context>
    <name>SaveRideDialog</name>
    <message>
        <source>Saving Activity</source>
        <translation>Guardando actividad</translation>
    </message>
</context>
<context>
    <name>SaveRideDialogBackend</name>
    <message>
        <source>Saving Activity</source>
        <translation>Guardando actividad</translation>
    </message>
    <message>
        <source>Activity uploaded to Velorinox</source>
        <translation>Actividad subida a Velorinox</translation>
    </message>
    <message>
        <source>Activity uploaded to Strava</source>
        <translation>Actividad subida a Strava</translation>
    </message>
    <message>
        <source>Activity uploaded to TrainingPeaks</source>
        <translation>Actividad subida a TrainingPeaks</translation>
    </message>
    <message>
        <source>Not stored here: the ride will be offered for recovery at the next start</source>
        <translation>No se ha guardado aquí: la actividad se ofrecerá para recuperarla en el próximo inicio</translation>
    </message>
    <message>
        <source>Ride has been saved successfully</source>
        <translation>La actividad se ha guardado correctamente</translation>
    </message>
    <message>
        <source>Nothing to upload</source>
        <translation>Nada que subir</translation>
    </message>
    <message>
        <source>This ride recorded no data, so there was nothing to upload.&lt;br&gt;&lt;br&gt;This usually means no trainer or power meter was connected. Check %1 before your next ride.</source>
        <translation>Esta actividad no registró datos, así que no había nada que subir.&lt;br&gt;&lt;br&gt;Normalmente significa que no había ningún rodillo ni potenciómetro conectado. Revisa %1 antes de tu próxima actividad.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Ajustes → Sensores</translation>
    </message>
    <message>
        <source>Your ride could not be stored on this computer.&lt;br&gt;&lt;br&gt;It will be offered for recovery the next time Velorinox starts.</source>
        <translation>No se ha podido guardar tu actividad en este ordenador.&lt;br&gt;&lt;br&gt;Se ofrecerá para recuperarla la próxima vez que se inicie Velorinox.</translation>
    </message>
    <message>
        <source>Could not upload the activity to: %1.&lt;br&gt;&lt;br&gt;</source>
        <translation>No se ha podido subir la actividad a: %1.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in %1.</source>
        <translation>Tu actividad está guardada en local. Estas subidas se reintentarán automáticamente la próxima vez que se inicie Velorinox. Si un servicio sigue fallando, prueba a volver a conectarlo en %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Ajustes → Integraciones</translation>
    </message>
    <message>
        <source>Error uploading activity</source>
        <translation>Error al subir la actividad</translation>
    </message>
    <message>
        <source>FIT and TCX files saved</source>
        <translation>Archivos FIT y TCX guardados</translation>
    </message>
    <message>
        <source>FIT file saved</source>
        <translation>Archivo FIT guardado</translation>
    </message>
    <message>
        <source>Your ride is saved locally.</source>
        <translation>Tu actividad está guardada en este ordenador.</translation>
    </message>
    <message>
        <source>FIT file saved; the TCX file could not be saved</source>
        <translation>Archivo FIT guardado; no se ha podido guardar el archivo TCX</translation>
    </message>
    <message>
        <source>Not added to the ride history</source>
        <translation>No se ha añadido al historial de actividades</translation>
    </message>
    <message>
        <source>Your ride could not be added to the ride history on this computer.&lt;br&gt;&lt;br&gt;Its FIT file is in the rides folder, but no upload will be retried for it.</source>
        <translation>No se ha podido añadir tu actividad al historial de actividades de este ordenador.&lt;br&gt;&lt;br&gt;Su archivo FIT está en la carpeta de actividades, pero no se volverá a intentar ninguna subida.</translation>
    </message>
</context>
<context>
    <name>ScreenshotSaver</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Captura de pantalla guardada</translation>
    </message>
    <message>
        <source>Unable to save screenshot %1</source>
        <translation>No se ha podido guardar la captura de pantalla %1</translation>
    </message>
</context>
<context>
    <name>SettingsAboutPane</name>
    <message>
        <source>Application framework</source>
        <translation>Framework de aplicaciones</translation>
    </message>
    <message>
        <source>Video decoding (through Qt Multimedia)</source>
        <translation>Decodificación de vídeo (a través de Qt Multimedia)</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Rider level icons</source>
        <translation>Iconos de nivel de ciclista</translation>
    </message>
    <message>
        <source>USB access for ANT+ sticks</source>
        <translation>Acceso USB para llaves ANT+</translation>
    </message>
    <message>
        <source>ANT+ sensors</source>
        <translation>Sensores ANT+</translation>
    </message>
    <message>
        <source>ANT licence (Garmin Canada)</source>
        <translation>Licencia ANT (Garmin Canada)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>© Velorin Labs. All rights reserved.</source>
        <translation>© Velorin Labs. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Third-party software</source>
        <translation>Software de terceros</translation>
    </message>
    <message>
        <source>Velorinox is built with the following components, each used under its own licence. Follow a link for the full licence text.</source>
        <translation>Velorinox se ha creado con los siguientes componentes, cada uno usado bajo su propia licencia. Sigue un enlace para ver el texto completo de la licencia.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountPane</name>
    <message>
        <source>Login Details</source>
        <translation>Datos de inicio de sesión</translation>
    </message>
    <message>
        <source>Velorinox account</source>
        <translation>Cuenta de Velorinox</translation>
    </message>
    <message>
        <source>Add another Velorinox user account on this PC — useful for a shared trainer with multiple riders.</source>
        <translation>Añade otra cuenta de usuario de Velorinox en este PC — útil para un rodillo compartido por varios ciclistas.</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>To update your personal details go to your &lt;a href=&quot;%1&quot;&gt;Account&lt;/a&gt;.</source>
        <translation>Para actualizar tus datos personales, ve a tu &lt;a href=&quot;%1&quot;&gt;cuenta&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You can &lt;a href=&quot;%1&quot;&gt;delete your account&lt;/a&gt; on the website.</source>
        <translation>Puedes &lt;a href=&quot;%1&quot;&gt;eliminar tu cuenta&lt;/a&gt; en la web.</translation>
    </message>
    <message>
        <source>Activity Sharing</source>
        <translation>Compartir actividades</translation>
    </message>
    <message>
        <source>With activity sharing on, other riders can race your rides and you can race theirs.&lt;p&gt;You can hide or show each of your rides at &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</source>
        <translation>Con la opción de compartir actividades activada, otros ciclistas pueden competir contra tus rutas y tú contra las suyas.&lt;p&gt;Puedes ocultar o mostrar cada una de tus rutas en &lt;a href=&quot;https://www.velorinox.com/user_rides&quot;&gt;https://www.velorinox.com/user_rides&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Enable Activity Sharing  ⓘ</source>
        <translation>Activar compartir actividades  ⓘ</translation>
    </message>
    <message>
        <source>Shares your real-time position with other Velorinox riders on the same course, so you appear on their mini-map and in their live competitor list.</source>
        <translation>Comparte tu posición en tiempo real con otros ciclistas de Velorinox en el mismo recorrido, para que aparezcas en su minimapa y en su lista de rivales en directo.</translation>
    </message>
    <message>
        <source>Sign out of your Velorinox account. This computer then forgets your rider profile: your weights, your trainer settings and the services you connected.</source>
        <translation>Cierra la sesión de tu cuenta de Velorinox. Este ordenador olvidará entonces tu perfil del ciclista: tus pesos, los ajustes de tu rodillo y los servicios que conectaste.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Light Forest</source>
        <translation>Bosque claro</translation>
    </message>
    <message>
        <source>Alpine</source>
        <translation>Alpino</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Pizarra oscura</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Azul medianoche</translation>
    </message>
    <message>
        <source>Dark Carbon</source>
        <translation>Carbono oscuro</translation>
    </message>
    <message>
        <source>Adrenaline</source>
        <translation>Adrenalina</translation>
    </message>
    <message>
        <source>Trailblazer</source>
        <translation>Pionero</translation>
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
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Sets measurement units throughout the app: Metric (km, kg, °C) or Imperial (miles, lbs, °F).</source>
        <translation>Define las unidades de medida en toda la aplicación: métricas (km, kg, °C) o imperiales (millas, lbs, °F).</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Application color theme.</source>
        <translation>Tema de color de la aplicación.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>UI language. Changing the language takes effect on the next launch of Velorinox.</source>
        <translation>Idioma de la interfaz. El cambio de idioma se aplica la próxima vez que se inicie Velorinox.</translation>
    </message>
    <message>
        <source>Start screen</source>
        <translation>Pantalla de inicio</translation>
    </message>
    <message>
        <source>The screen Velorinox opens on: Home (your rides, challenges and news), Rides (the ride catalogue), Challenges or Training Plans (your plan, plans and workouts). Takes effect on the next launch.</source>
        <translation>La pantalla con la que se abre Velorinox: Inicio (tus rutas, retos y noticias), Rutas (el catálogo de rutas), Retos o Planes de entrenamiento (tu plan, los planes y los entrenamientos). Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Rides</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>Retos</translation>
    </message>
    <message>
        <source>Training Plans</source>
        <translation>Planes de entrenamiento</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>Re-open the first-run setup wizard so you can walk through rider profile, sensors, and network/video quality again.</source>
        <translation>Vuelve a abrir el asistente de configuración inicial para repasar de nuevo el perfil de ciclista, los sensores y la red/calidad de vídeo.</translation>
    </message>
    <message>
        <source>Re-run Setup Wizard…</source>
        <translation>Volver a ejecutar el asistente…</translation>
    </message>
    <message>
        <source>Ride File Save Location</source>
        <translation>Ubicación de los archivos de actividad</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Which file(s) to save for each ride. FIT is the modern standard used for all uploads (Strava, TrainingPeaks, Intervals.icu, Velorinox). Add TCX only if another tool you use needs it.</source>
        <translation>Qué archivo(s) guardar de cada ruta. FIT es el estándar moderno que se usa para todas las subidas (Strava, TrainingPeaks, Intervals.icu, Velorinox). Añade TCX solo si lo necesita otra herramienta que uses.</translation>
    </message>
    <message>
        <source>FIT only</source>
        <translation>Solo FIT</translation>
    </message>
    <message>
        <source>FIT and TCX</source>
        <translation>FIT y TCX</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Send your log files (this session and earlier ones) to Velorinox support.</source>
        <translation>Envía tus archivos de registro (de esta sesión y de las anteriores) al soporte de Velorinox.</translation>
    </message>
    <message>
        <source>Describe the problem (optional) — what went wrong, and roughly when:</source>
        <translation>Describe el problema (opcional) — qué falló y, más o menos, cuándo:</translation>
    </message>
    <message>
        <source>e.g. My heart rate stopped recording about 10 minutes into the ride. Sensors are an ANT+ HRM and a smart trainer.</source>
        <translation>p. ej., Mi frecuencia cardíaca dejó de grabarse a los 10 minutos de ruta. Los sensores son una banda ANT+ y un rodillo inteligente.</translation>
    </message>
    <message>
        <source>Upload Logs to Support…</source>
        <translation>Subir registros al soporte…</translation>
    </message>
    <message>
        <source>Sends your logs, and your note if you wrote one, straight to Velorinox support. No email needed.</source>
        <translation>Envía tus registros, y tu nota si has escrito una, directamente al soporte de Velorinox. No hace falta correo electrónico.</translation>
    </message>
    <message>
        <source>Save Logs to File…</source>
        <translation>Guardar registros en un archivo…</translation>
    </message>
    <message>
        <source>Can&apos;t upload (network blocked or offline)? Save velorinox.log and the other diagnostics into a single .zip on your Desktop, then email it to</source>
        <translation>¿No puedes subirlos (red bloqueada o sin conexión)? Guarda velorinox.log y los demás datos de diagnóstico en un único .zip en tu Escritorio y envíalo por correo a</translation>
    </message>
</context>
<context>
    <name>SettingsIntegrationsPane</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect a partner app and Velorinox will upload your rides to it automatically.</source>
        <translation>Conecta una aplicación asociada y Velorinox subirá tus rutas automáticamente.</translation>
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
        <translation>Pega abajo tu clave API de Intervals.icu para subir automáticamente tus actividades a &lt;a href=&quot;https://intervals.icu&quot;&gt;Intervals.icu&lt;/a&gt;. Genera una clave en tu página de perfil → Developer Settings → API Key.</translation>
    </message>
    <message>
        <source>API Key:</source>
        <translation>Clave API:</translation>
    </message>
    <message>
        <source>Paste API key here...</source>
        <translation>Pega aquí la clave API...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Ride Experience</source>
        <translation>Experiencia en ruta</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Rider Profile</source>
        <translation>Perfil del ciclista</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Rodillo</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integraciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SettingsRideExperiencePane</name>
    <message>
        <source>Display Settings</source>
        <translation>Ajustes de visualización</translation>
    </message>
    <message>
        <source>Metrics &amp; profile placement</source>
        <translation>Posición de métricas y perfil</translation>
    </message>
    <message>
        <source>Whether the metrics panel and elevation profile float over the video, or sit docked below it. Takes effect on your next ride.</source>
        <translation>Si el panel de métricas y el perfil de desnivel flotan sobre el vídeo o se colocan debajo de él. Se aplica en tu próxima ruta.</translation>
    </message>
    <message>
        <source>Metrics &amp; profile theme</source>
        <translation>Tema de métricas y perfil</translation>
    </message>
    <message>
        <source>How the metrics panel and elevation profile look: colours, fonts and borders. It doesn&apos;t change which metrics are shown or where they sit. Takes effect on your next ride.</source>
        <translation>El aspecto del panel de métricas y del perfil de desnivel: colores, fuentes y bordes. No cambia qué métricas se muestran ni dónde se colocan. Se aplica en tu próxima ruta.</translation>
    </message>
    <message>
        <source>Metrics layout</source>
        <translation>Diseño de métricas</translation>
    </message>
    <message>
        <source>Choose which metrics appear on the in-ride dashboard. Fewer metrics means larger, more legible numbers. Takes effect on your next ride.</source>
        <translation>Elige qué métricas aparecen en el panel durante la ruta. Menos métricas significa números más grandes y legibles. Se aplica en tu próxima ruta.</translation>
    </message>
    <message>
        <source>Metrics orientation</source>
        <translation>Orientación de las métricas</translation>
    </message>
    <message>
        <source>Controls whether the metrics bar is displayed horizontally across the bottom of the screen or vertically along the side.</source>
        <translation>Controla si la barra de métricas se muestra en horizontal en la parte inferior de la pantalla o en vertical a un lado.</translation>
    </message>
    <message>
        <source>Metrics Background opacity</source>
        <translation>Opacidad del fondo de las métricas</translation>
    </message>
    <message>
        <source>Controls how transparent the metrics panel background is during a ride — from fully opaque to nearly invisible.</source>
        <translation>Controla la transparencia del fondo del panel de métricas durante la ruta — desde totalmente opaco hasta casi invisible.</translation>
    </message>
    <message>
        <source>Remember ride screen layout</source>
        <translation>Recordar el diseño de la pantalla de ruta</translation>
    </message>
    <message>
        <source>When enabled, your ride screen layout (panel positions and sizes) is saved at the end of each ride and restored at the start of the next.</source>
        <translation>Si está activado, el diseño de tu pantalla de ruta (posición y tamaño de los paneles) se guarda al final de cada ruta y se restaura al empezar la siguiente.</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>How altitude is shown during the ride: as absolute elevation above sea level, or as cumulative elevation gained from the start.</source>
        <translation>Cómo se muestra la altitud durante la ruta: como altitud absoluta sobre el nivel del mar o como desnivel acumulado desde la salida.</translation>
    </message>
    <message>
        <source>Power Averaging</source>
        <translation>Promedio de potencia</translation>
    </message>
    <message>
        <source>Smooths the power number on screen. &apos;No Averaging&apos; shows raw values; &apos;3 Seconds&apos; and &apos;10 Seconds&apos; steady it through surges and brief drops.</source>
        <translation>Suaviza la cifra de potencia en pantalla. &apos;Sin promediar&apos; muestra los valores brutos; &apos;3 segundos&apos; y &apos;10 segundos&apos; la estabilizan ante acelerones y bajadas breves.</translation>
    </message>
    <message>
        <source>Show Points of Interest</source>
        <translation>Mostrar puntos de interés</translation>
    </message>
    <message>
        <source>Shows named waypoints (summits, town signs, sprint segments) as markers along the elevation profile during the ride.</source>
        <translation>Muestra puntos de referencia con nombre (cimas, carteles de pueblos, segmentos de sprint) como marcadores a lo largo del perfil de desnivel durante la ruta.</translation>
    </message>
    <message>
        <source>Color Power Values using Zones</source>
        <translation>Colorear los valores de potencia por zonas</translation>
    </message>
    <message>
        <source>Show power value in display with color of your power zone</source>
        <translation>Muestra el valor de potencia con el color de tu zona de potencia</translation>
    </message>
    <message>
        <source>Video Canvas Options</source>
        <translation>Opciones del lienzo de vídeo</translation>
    </message>
    <message>
        <source>Video canvas mode</source>
        <translation>Modo del lienzo de vídeo</translation>
    </message>
    <message>
        <source>Choose whether to fill the screen with video (cropping edges if needed) or show the whole video with letterbox bars.</source>
        <translation>Elige si quieres llenar la pantalla con el vídeo (recortando los bordes si hace falta) o mostrar el vídeo entero con franjas negras.</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Llenar la pantalla</translation>
    </message>
    <message>
        <source>Show whole video</source>
        <translation>Mostrar el vídeo entero</translation>
    </message>
    <message>
        <source>Map Options</source>
        <translation>Opciones del mapa</translation>
    </message>
    <message>
        <source>Show Course on map</source>
        <translation>Mostrar el recorrido en el mapa</translation>
    </message>
    <message>
        <source>Draws the full course route as a red line on the in-ride mini-map so you can see the road ahead and how it loops back.</source>
        <translation>Dibuja el trazado completo del recorrido como una línea roja en el minimapa durante la ruta, para que veas la carretera que tienes por delante y cómo vuelve sobre sí misma.</translation>
    </message>
    <message>
        <source>Map size</source>
        <translation>Tamaño del mapa</translation>
    </message>
    <message>
        <source>How large the route map is on the ride screen. Larger maps show more of the surroundings. You can also change it during a ride from the right-click menu.</source>
        <translation>El tamaño del mapa de la ruta en la pantalla de ruta. Los mapas más grandes muestran más alrededores. También puedes cambiarlo durante la ruta desde el menú del botón derecho.</translation>
    </message>
    <message>
        <source>Ride Options</source>
        <translation>Opciones de ruta</translation>
    </message>
    <message>
        <source>Warming up before ride</source>
        <translation>Calentamiento antes de la ruta</translation>
    </message>
    <message>
        <source>Adds a short warm-up phase at the start of each ride — a few minutes at low resistance before the main course begins.</source>
        <translation>Añade una breve fase de calentamiento al principio de cada ruta — unos minutos con poca resistencia antes de que empiece el recorrido principal.</translation>
    </message>
    <message>
        <source>Include warming up and cooling down
in TCX and third party uploads</source>
        <translation>Incluir el calentamiento y la vuelta a la calma
en TCX y en las subidas a terceros</translation>
    </message>
    <message>
        <source>On: your ride files and uploads include the warm-up and cool-down. Off: only the course itself.</source>
        <translation>Activado: tus archivos de actividad y tus subidas incluyen el calentamiento y la vuelta a la calma. Desactivado: solo el propio recorrido.</translation>
    </message>
    <message>
        <source>Ride multiple laps for loop rides</source>
        <translation>Rodar varias vueltas en rutas circulares</translation>
    </message>
    <message>
        <source>On: &apos;Multiple laps&apos; starts switched on in ride setup for loop rides.</source>
        <translation>Activado: &apos;Varias vueltas&apos; empieza activado en la preparación de las rutas circulares.</translation>
    </message>
    <message>
        <source>Workout Display</source>
        <translation>Visualización del entrenamiento</translation>
    </message>
    <message>
        <source>Play beeps to warn for interval changes</source>
        <translation>Reproducir pitidos para avisar de los cambios de intervalo</translation>
    </message>
    <message>
        <source>When enabled, beeps will be sounded when an interval change is coming up</source>
        <translation>Si está activado, sonarán pitidos cuando se acerque un cambio de intervalo</translation>
    </message>
    <message>
        <source>Show list of upcoming intervals</source>
        <translation>Mostrar la lista de próximos intervalos</translation>
    </message>
    <message>
        <source>When enabled, a list of upcoming intervals is shown in the topleft of the screen</source>
        <translation>Si está activado, se muestra una lista de los próximos intervalos en la esquina superior izquierda de la pantalla</translation>
    </message>
</context>
<context>
    <name>SettingsRiderProfilePane</name>
    <message>
        <source>Weight Settings</source>
        <translation>Ajustes de peso</translation>
    </message>
    <message>
        <source>Rider Weight</source>
        <translation>Peso del ciclista</translation>
    </message>
    <message>
        <source>Road Bike Weight</source>
        <translation>Peso de la bici de carretera</translation>
    </message>
    <message>
        <source>Gravel Bike Weight</source>
        <translation>Peso de la bici de gravel</translation>
    </message>
    <message>
        <source>Mountain Bike Weight</source>
        <translation>Peso de la bici de montaña</translation>
    </message>
    <message>
        <source>FTP Settings</source>
        <translation>Ajustes de FTP</translation>
    </message>
    <message>
        <source>Your FTP is used to estimate ride times. Velorinox works it out from your rides, or you can enter your own &lt;i&gt;Functional Threshold Power&lt;/i&gt; below.</source>
        <translation>Tu FTP se usa para estimar la duración de las rutas. Velorinox lo calcula a partir de tus rutas, o puedes introducir abajo tu propio &lt;i&gt;umbral de potencia funcional&lt;/i&gt;.</translation>
    </message>
    <message>
        <source> FTP Value derived from previous rides on Velorinox</source>
        <translation> Valor de FTP calculado a partir de rutas anteriores en Velorinox</translation>
    </message>
    <message>
        <source>Override FTP Value  ⓘ</source>
        <translation>Fijar valor de FTP  ⓘ</translation>
    </message>
    <message>
        <source>Overrides the FTP (Functional Threshold Power) from your Velorinox profile with a custom value. Useful when your most recent test result has not synced yet or you want to target a specific effort level.</source>
        <translation>Sustituye el FTP (umbral de potencia funcional) de tu perfil de Velorinox por un valor personalizado. Útil cuando el resultado de tu último test aún no se ha sincronizado o quieres apuntar a un nivel de esfuerzo concreto.</translation>
    </message>
    <message>
        <source>Coach Settings</source>
        <translation>Ajustes del entrenador</translation>
    </message>
    <message>
        <source>Slope dependent Coach power</source>
        <translation>Potencia del entrenador según la pendiente</translation>
    </message>
    <message>
        <source>When greater than 0, the selected power of your coach will adjust based on the current slope. For example, if your coach is set to 100W and the multiplier is 2.5: at a 5% climb the coach power becomes 112.5W (100W + 2.5 × 5%); at a -8% descent it becomes 80W (100W − 2.5 × 8%).</source>
        <translation>Si es mayor que 0, la potencia seleccionada de tu entrenador se ajustará según la pendiente actual. Por ejemplo, si tu entrenador está configurado a 100W y el multiplicador es 2.5: en una subida del 5% la potencia del entrenador pasa a ser 112.5W (100W + 2.5 × 5%); en una bajada del -8% pasa a ser 80W (100W − 2.5 × 8%).</translation>
    </message>
</context>
<context>
    <name>SettingsSensorsPane</name>
    <message>
        <source>Sensor configuration</source>
        <translation>Configuración de sensores</translation>
    </message>
    <message>
        <source>-- No Configuration Set --</source>
        <translation>-- Ninguna configuración definida --</translation>
    </message>
    <message>
        <source>Create New Configuration (ANT+ / BLE)…</source>
        <translation>Crear nueva configuración (ANT+ / BLE)…</translation>
    </message>
    <message>
        <source>Opens the sensor pairing dialog. Auto-scans BLE on open and lets you pair both ANT+ and Bluetooth sensors into a single saved profile that your rides will use.</source>
        <translation>Abre el diálogo de emparejamiento de sensores. Busca sensores BLE automáticamente al abrirse y te permite emparejar sensores ANT+ y Bluetooth en un único perfil guardado que usarán tus rutas.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Editar configuración</translation>
    </message>
    <message>
        <source>Delete Configuration</source>
        <translation>Eliminar configuración</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove this sensor from the configuration. You can pair it again at any time.</source>
        <translation>Quita este sensor de la configuración. Puedes volver a emparejarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Smart Trainer</source>
        <translation>Rodillo inteligente</translation>
    </message>
    <message>
        <source>ANT+ Channel Group (advanced — only relevant for multi-PC installs)</source>
        <translation>Grupo de canales ANT+ (avanzado — solo relevante en instalaciones con varios PC)</translation>
    </message>
    <message>
        <source>Give each computer its own channel group to avoid ANT+ interference.</source>
        <translation>Asigna a cada ordenador su propio grupo de canales para evitar interferencias ANT+.</translation>
    </message>
    <message>
        <source>Only relevant if you have multiple Velorinox installs at the same physical location (e.g. two trainers in the same gym) running on different computers. If you only ride from one PC, leave this on Default.</source>
        <translation>Solo es relevante si tienes varias instalaciones de Velorinox en el mismo lugar físico (p. ej., dos rodillos en el mismo gimnasio) funcionando en ordenadores distintos. Si solo ruedas desde un PC, déjalo en Predeterminado.</translation>
    </message>
    <message>
        <source>Test BLE Scan…</source>
        <translation>Probar búsqueda BLE…</translation>
    </message>
    <message>
        <source>Diagnostic tool: scans for BLE devices and shows their raw data. To pair sensors for riding, use Create New Configuration (ANT+ / BLE)… above.</source>
        <translation>Herramienta de diagnóstico: busca dispositivos BLE y muestra sus datos en bruto. Para emparejar sensores para rodar, usa Crear nueva configuración (ANT+ / BLE)… más arriba.</translation>
    </message>
</context>
<context>
    <name>SettingsTrainerPane</name>
    <message>
        <source>SIM mode settings</source>
        <translation>Ajustes del modo SIM</translation>
    </message>
    <message>
        <source>These settings change your trainer&apos;s resistance in SIM mode, when it simulates the road&apos;s climbs and descents. They don&apos;t affect your speed.</source>
        <translation>Estos ajustes cambian la resistencia de tu rodillo en modo SIM, cuando simula las subidas y bajadas de la carretera. No afectan a tu velocidad.</translation>
    </message>
    <message>
        <source>Maximum uphill</source>
        <translation>Subida máxima</translation>
    </message>
    <message>
        <source>Caps the maximum gradient sent to your smart trainer. Lower this if your trainer stalls or struggles on steep climbs. Range 0–25%; default 25% (no cap).</source>
        <translation>Limita la pendiente máxima que se envía a tu rodillo inteligente. Bájala si tu rodillo se atasca o le cuestan las subidas empinadas. Rango 0–25%; predeterminado 25% (sin límite).</translation>
    </message>
    <message>
        <source>Maximum downhill</source>
        <translation>Bajada máxima</translation>
    </message>
    <message>
        <source>Caps the downhill gradient sent to your trainer. At −25% (default) full descent relief is transmitted; slide towards 0% to reduce the resistance drop on downhills. Range −25–0%.</source>
        <translation>Limita la pendiente de bajada que se envía a tu rodillo. Con −25% (predeterminado) se transmite todo el alivio de la bajada; desliza hacia 0% para reducir la caída de resistencia en las bajadas. Rango −25–0%.</translation>
    </message>
    <message>
        <source>Trainer difficulty: below 100%, climbs feel easier and descents have more resistance.</source>
        <translation>Dificultad del rodillo: por debajo del 100%, las subidas se notan más fáciles y las bajadas tienen más resistencia.</translation>
    </message>
    <message>
        <source>Scales all gradients up or down. At 100% the trainer matches the actual road slope. 50% makes every climb half as steep; 150% adds 50% more resistance. Range 0–150%, default 100%.</source>
        <translation>Escala todas las pendientes hacia arriba o hacia abajo. Al 100% el rodillo reproduce la pendiente real de la carretera. Con 50% cada subida es la mitad de empinada; con 150% se añade un 50% más de resistencia. Rango 0–150%, predeterminado 100%.</translation>
    </message>
    <message>
        <source>ERG mode settings</source>
        <translation>Ajustes del modo ERG</translation>
    </message>
    <message>
        <source>Sets your ERG mode target power. Press E during a ride to switch ERG on or off. By default, the target is 80% of your FTP.</source>
        <translation>Define la potencia objetivo del modo ERG. Pulsa E durante una ruta para activar o desactivar ERG. De forma predeterminada, el objetivo es el 80% de tu FTP.</translation>
    </message>
    <message>
        <source>Target power derived from FTP</source>
        <translation>Potencia objetivo calculada a partir del FTP</translation>
    </message>
    <message>
        <source>Override target power  ⓘ</source>
        <translation>Fijar potencia objetivo  ⓘ</translation>
    </message>
    <message>
        <source>Starts ERG mode at this power instead of 80% of your FTP.</source>
        <translation>Inicia el modo ERG a esta potencia en lugar del 80% de tu FTP.</translation>
    </message>
    <message>
        <source>Tacx Neo Road Feel</source>
        <translation>Tacx Neo Road Feel</translation>
    </message>
    <message>
        <source>Tacx Road Feel recreates the sensation of different road surfaces. It works only with Tacx Neo trainers and bikes.</source>
        <translation>Tacx Road Feel recrea la sensación de distintos tipos de firme. Solo funciona con rodillos y bicis Tacx Neo.</translation>
    </message>
    <message>
        <source>Enable Tacx Neo Road Feel when available  ⓘ</source>
        <translation>Activar Tacx Neo Road Feel cuando esté disponible  ⓘ</translation>
    </message>
    <message>
        <source>When a Tacx Neo trainer is connected, activates road-surface vibration feedback — the motor simulates cobbles, gravel, and tarmac textures. Disable if you find the vibrations distracting.</source>
        <translation>Cuando hay un rodillo Tacx Neo conectado, activa la vibración según el firme — el motor simula adoquines, gravilla y asfalto. Desactívalo si las vibraciones te distraen.</translation>
    </message>
    <message>
        <source>Bike Studio</source>
        <translation>Bike Studio</translation>
    </message>
    <message>
        <source>Show Wattbike Airbrake Indicator</source>
        <translation>Mostrar indicador del freno de aire de Wattbike</translation>
    </message>
    <message>
        <source>Shows an airbrake position indicator on screen during rides when a Wattbike trainer is connected, helping you find the right resistance setting.</source>
        <translation>Muestra en pantalla un indicador de la posición del freno de aire durante las rutas cuando hay un rodillo Wattbike conectado, para ayudarte a encontrar el ajuste de resistencia adecuado.</translation>
    </message>
    <message>
        <source>Elevation Correction</source>
        <translation>Corrección de altitud</translation>
    </message>
    <message>
        <source>Do you live at altitude? Thinner air lowers the power you can hold. Set a percentage here and it is added to your power when your speed is calculated, so your speed matches what you would ride at sea level. For the background, read &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock and Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</source>
        <translation>¿Vives en altura? El aire más fino reduce la potencia que puedes mantener. Define aquí un porcentaje y se sumará a tu potencia al calcular tu velocidad, para que esta coincida con la que tendrías a nivel del mar. Para saber más, lee &lt;a href=&quot;https://pubmed.ncbi.nlm.nih.gov/?term=Fulco+Rock+Cymerman+Maximal+and+submaximal+exercise+performance+at+altitude&quot;&gt;Fulco, Rock y Cymerman: Maximal and submaximal exercise performance at altitude&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Corrección:</translation>
    </message>
</context>
<context>
    <name>SettingsVideosPane</name>
    <message>
        <source>4K UHD Video  ⓘ</source>
        <translation>Vídeo 4K UHD  ⓘ</translation>
    </message>
    <message>
        <source>1080P HD Video  ⓘ</source>
        <translation>Vídeo HD 1080P  ⓘ</translation>
    </message>
    <message>
        <source>720P HD Video  ⓘ</source>
        <translation>Vídeo HD 720P  ⓘ</translation>
    </message>
    <message>
        <source>Best visual quality. Requires a fast internet connection (≈16 Mbps) and a GPU capable of 4K decoding.</source>
        <translation>La mejor calidad visual. Requiere una conexión a internet rápida (≈16 Mbps) y una GPU capaz de decodificar 4K.</translation>
    </message>
    <message>
        <source>Good quality for most broadband connections (≈8 Mbps). Recommended for most users.</source>
        <translation>Buena calidad para la mayoría de conexiones de banda ancha (≈8 Mbps). Recomendado para la mayoría de los usuarios.</translation>
    </message>
    <message>
        <source>Lowest bandwidth option (≈4 Mbps). Suitable for slower connections or older hardware.</source>
        <translation>La opción de menor ancho de banda (≈4 Mbps). Adecuada para conexiones más lentas o equipos antiguos.</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vídeos web</translation>
    </message>
    <message>
        <source>Determine Web Ride Settings Automatically</source>
        <translation>Determinar automáticamente los ajustes de las rutas web</translation>
    </message>
    <message>
        <source>Run Test…</source>
        <translation>Hacer prueba…</translation>
    </message>
    <message>
        <source>Download Region</source>
        <translation>Región de descarga</translation>
    </message>
    <message>
        <source>Server region for video downloads. Select the region closest to you for the fastest download speeds.</source>
        <translation>Región del servidor para las descargas de vídeo. Elige la región más cercana para obtener la máxima velocidad de descarga.</translation>
    </message>
    <message>
        <source>Quality Options</source>
        <translation>Opciones de calidad</translation>
    </message>
    <message>
        <source>Download location for video files</source>
        <translation>Ubicación de descarga de los archivos de vídeo</translation>
    </message>
    <message>
        <source>Change download location</source>
        <translation>Cambiar ubicación de descarga</translation>
    </message>
    <message>
        <source>Local Videos</source>
        <translation>Vídeos locales</translation>
    </message>
    <message>
        <source>To add your own videos, copy the video files (.mp4/.avi) and their control files into one of the folders below. Control files can be GPX (.gpx), CycleOps Virtual Training (.xml) or Tacx Fortius (.rlv/.pgmf).</source>
        <translation>Para añadir tus propios vídeos, copia los archivos de vídeo (.mp4/.avi) y sus archivos de control en una de las carpetas de abajo. Los archivos de control pueden ser GPX (.gpx), CycleOps Virtual Training (.xml) o Tacx Fortius (.rlv/.pgmf).</translation>
    </message>
    <message>
        <source>Add Video Folder</source>
        <translation>Añadir carpeta de vídeos</translation>
    </message>
    <message>
        <source>Remove selected Video Folder</source>
        <translation>Quitar la carpeta de vídeos seleccionada</translation>
    </message>
</context>
<context>
    <name>ShellNotice</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Real roads, for your smart trainer.</source>
        <extracomment>The splash screen&apos;s one-line tagline.</extracomment>
        <translation>Carreteras reales para tu rodillo inteligente.</translation>
    </message>
    <message>
        <source>© %1 Velorin Motion Labs. All rights reserved.</source>
        <translation>© %1 Velorin Motion Labs. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>StaleSensors</name>
    <message>
        <source>Power meter</source>
        <translation>Potenciómetro</translation>
    </message>
    <message>
        <source>Smart trainer</source>
        <translation>Rodillo inteligente</translation>
    </message>
    <message>
        <source>Heart rate monitor</source>
        <translation>Pulsómetro</translation>
    </message>
    <message>
        <source>Speed and cadence sensor</source>
        <translation>Sensor de velocidad y cadencia</translation>
    </message>
    <message>
        <source>Cadence sensor</source>
        <translation>Sensor de cadencia</translation>
    </message>
    <message>
        <source>Speed sensor</source>
        <translation>Sensor de velocidad</translation>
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
        <translation>Comprobando las condiciones</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>I Disagree</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>Reconsider</source>
        <translation>Reconsiderar</translation>
    </message>
    <message>
        <source>Really disagree?</source>
        <translation>¿Seguro que no aceptas?</translation>
    </message>
    <message>
        <source>If you disagree with these terms and conditions you will not be allowed to use Velorinox</source>
        <translation>Si no aceptas estos términos y condiciones, no podrás usar Velorinox</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message>
        <source>Account with email address %1 is disabled.</source>
        <translation>La cuenta con la dirección de correo %1 está desactivada.</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Inicio de sesión fallido</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>La cuenta con la dirección de correo %1 no puede iniciar sesión.&lt;br&gt;Visita %2 para más detalles</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Cuenta desconocida</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>La cuenta con la dirección de correo %1 no existe.&lt;br&gt;Crea una cuenta en %2</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Se ha producido un error de autenticación.&lt;br&gt;Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Se ha producido un error de autenticación.&lt;br&gt;Comprueba tu conexión a internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Detalles:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>If you do not authenticate, you cannot use Velorinox&lt;br&gt;Try again?</source>
        <translation>Si no te autenticas, no podrás usar Velorinox&lt;br&gt;¿Quieres volver a intentarlo?</translation>
    </message>
    <message>
        <source>Verifying your account…</source>
        <translation>Verificando tu cuenta…</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2.</source>
        <translation>La cuenta con la dirección de correo %1 no existe.&lt;br&gt;Crea una cuenta en %2.</translation>
    </message>
    <message>
        <source>Unable to login</source>
        <translation>No se ha podido iniciar sesión</translation>
    </message>
    <message>
        <source>Logging in did not succeed.&lt;br&gt;Please visit %1 for details</source>
        <translation>No se ha podido iniciar sesión.&lt;br&gt;Visita %1 para más detalles</translation>
    </message>
    <message>
        <source>Unable to sign in. Please check your internet connection. Press OK to check again, Cancel to ignore and continue in offline mode.</source>
        <translation>No se ha podido iniciar sesión. Comprueba tu conexión a internet. Pulsa OK para volver a comprobarlo, o Cancelar para ignorarlo y continuar en modo sin conexión.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Loading ride catalog…</source>
        <translation>Cargando el catálogo de rutas…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Unable download rides list. Press OK to try again, Cancel to ignore and continue in offline mode.</source>
        <translation>No se ha podido descargar la lista de rutas. Pulsa OK para volver a intentarlo, o Cancelar para ignorarlo y continuar en modo sin conexión.</translation>
    </message>
</context>
<context>
    <name>StravaDescription</name>
    <message>
        <source>Epic ride</source>
        <translation>Ruta épica</translation>
    </message>
    <message>
        <source>Huge ride</source>
        <translation>Ruta enorme</translation>
    </message>
    <message>
        <source>Big ride</source>
        <translation>Gran ruta</translation>
    </message>
    <message>
        <source>Solid ride</source>
        <translation>Buena ruta</translation>
    </message>
    <message>
        <source>Short ride</source>
        <translation>Ruta corta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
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
        <translation>Realeza</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Immortal</source>
        <translation>Inmortal</translation>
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
        <translation>Nivel de ciclista: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <translation>
            <numerusform>%1 Anillo</numerusform>
            <numerusform>%1 Anillos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to the next star</source>
        <translation>%1 para la siguiente estrella</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message numerus="yes">
        <source>+%1 Ring(s)</source>
        <translation>
            <numerusform>+%1 Anillo</numerusform>
            <numerusform>+%1 Anillos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TermsAndConditionsDialog</name>
    <message>
        <source>I agree with these terms and conditions</source>
        <translation>Acepto estos términos y condiciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cargando captura</translation>
    </message>
    <message>
        <source>Unable to create screenshot</source>
        <translation>No se ha podido crear la captura</translation>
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
        <translation>QUEDA</translation>
    </message>
    <message>
        <source>LAP</source>
        <extracomment>The time in the current lap of the ride; about three characters fit.</extracomment>
        <translation>VUELTA</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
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
        <translation>%1 % rodado</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>TSS %1</source>
        <translation>TSS %1</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Deshacer salto</translation>
    </message>
    <message>
        <source>Done outdoors</source>
        <translation>Hecha al aire libre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Choose a Ride</source>
        <translation>Elegir una ruta</translation>
    </message>
    <message>
        <source>Your plan · week %1</source>
        <translation>Tu plan · semana %1</translation>
    </message>
    <message>
        <source>View plan</source>
        <translation>Ver plan</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Workouts scale to your FTP: %1</source>
        <translation>Los entrenamientos se adaptan a tu FTP: %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mi plan</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Entrenamientos</translation>
    </message>
    <message>
        <source>Training couldn&apos;t be loaded.</source>
        <translation>No se ha podido cargar la sección de entrenamiento.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You finished %1!</source>
        <translation>¡Has terminado %1!</translation>
    </message>
    <message>
        <source>Choose your next plan</source>
        <translation>Elige tu próximo plan</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Hoy · %1</translation>
    </message>
    <message>
        <source>Next · %1</source>
        <translation>Próximo · %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Hardest effort · %1% FTP</source>
        <translation>Esfuerzo máximo · %1% FTP</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <translation>Semana %1 de %2</translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation>Ajustes del plan</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>Sobre este plan</translation>
    </message>
    <message>
        <source>Leave plan</source>
        <translation>Abandonar plan</translation>
    </message>
    <message>
        <source>Leave this plan?</source>
        <translation>¿Abandonar este plan?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <translation>Próximo: %1 · %2</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Todos los planes</translation>
    </message>
    <message>
        <source>Training plans are on their way.</source>
        <translation>Los planes de entrenamiento están en camino.</translation>
    </message>
    <message>
        <source>Training days</source>
        <translation>Días de entrenamiento</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Si no haces una sesión</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Seguir adelante</translation>
    </message>
    <message>
        <source>The plan keeps its dates and ends on time.</source>
        <translation>El plan mantiene sus fechas y termina a tiempo.</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Mantener todas las sesiones</translation>
    </message>
    <message>
        <source>Missed sessions move to your next training days.</source>
        <translation>Las sesiones no realizadas pasan a tus próximos días de entrenamiento.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done</source>
        <translation>
            <numerusform>%1 de %n sesión hecha</numerusform>
            <numerusform>%1 de %n sesiones hechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missed</source>
        <translation>
            <numerusform>%n no realizada</numerusform>
            <numerusform>%n no realizadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltada</numerusform>
            <numerusform>%n saltadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n session(s) done. Great work -- ready for the next one?</source>
        <translation>
            <numerusform>%1 de %n sesión hecha. Buen trabajo – ¿vamos a por el siguiente?</numerusform>
            <numerusform>%1 de %n sesiones hechas. Buen trabajo – ¿vamos a por el siguiente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) / week</source>
        <translation>
            <numerusform>%1 sesión / semana</numerusform>
            <numerusform>%1 sesiones / semana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semana</numerusform>
            <numerusform>%1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n. New days move your upcoming sessions, starting today.</source>
        <translation>
            <numerusform>Elige al menos %n. Los días nuevos mueven tus próximas sesiones, a partir de hoy.</numerusform>
            <numerusform>Elige al menos %n. Los días nuevos mueven tus próximas sesiones, a partir de hoy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n done</source>
        <translation>
            <numerusform>%1 de %n hecha</numerusform>
            <numerusform>%1 de %n hechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>Sign in to scale workouts to your FTP.</source>
        <translation>Inicia sesión para ajustar los entrenamientos a tu FTP.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>TrainingPlanView</name>
    <message>
        <source>You&apos;re on this plan.</source>
        <translation>Estás en este plan.</translation>
    </message>
    <message>
        <source>You&apos;re on %1. One plan at a time keeps the load right -- finish or leave it in My plan to start this one.</source>
        <translation>Estás en %1. Un solo plan a la vez mantiene la carga adecuada – termínalo o abandónalo en Mi plan para empezar este.</translation>
    </message>
    <message>
        <source>My plan</source>
        <translation>Mi plan</translation>
    </message>
    <message>
        <source>Start this plan</source>
        <translation>Empezar este plan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Más pronto</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>If you miss a session</source>
        <translation>Si no haces una sesión</translation>
    </message>
    <message>
        <source>Move on</source>
        <translation>Seguir adelante</translation>
    </message>
    <message>
        <source>Ends on time</source>
        <translation>Termina a tiempo</translation>
    </message>
    <message>
        <source>Keep every session</source>
        <translation>Mantener todas las sesiones</translation>
    </message>
    <message>
        <source>Moves to your next training day</source>
        <translation>Pasa a tu siguiente día de entrenamiento</translation>
    </message>
    <message>
        <source>Start plan</source>
        <translation>Empezar plan</translation>
    </message>
    <message>
        <source>Training plans</source>
        <translation>Planes de entrenamiento</translation>
    </message>
    <message>
        <source>This plan couldn&apos;t be loaded.</source>
        <translation>No se ha podido cargar este plan.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Rides / week</source>
        <translation>Sesiones / semana</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Per week</source>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Workouts</source>
        <translation>Entrenamientos</translation>
    </message>
    <message>
        <source>Weekly load (TSS)</source>
        <translation>Carga semanal (TSS)</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation>Semana a semana</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message numerus="yes">
        <source>Training days · pick at least %n</source>
        <translation>
            <numerusform>Días de entrenamiento · elige al menos %n</numerusform>
            <numerusform>Días de entrenamiento · elige al menos %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingWorkoutsPane</name>
    <message>
        <source>Choose a Ride</source>
        <translation>Elegir una ruta</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose a ride</source>
        <translation>Clic en un encabezado: ordenar · doble clic en un entrenamiento: elegir ruta</translation>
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
        <translation>Buscar entrenamientos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Míos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Time, TSS, intensity</source>
        <translation>Tiempo, TSS, intensidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TSS</source>
        <translation>TSS</translation>
    </message>
    <message>
        <source>Intensity (IF)</source>
        <translation>Intensidad (IF)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Restablecer filtros</translation>
    </message>
    <message>
        <source>Add your own .zwo, .erg or .mrc files to %1 and they appear here.</source>
        <translation>Añade tus propios archivos .zwo, .erg o .mrc a %1 y aparecerán aquí.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IF</source>
        <translation>IF</translation>
    </message>
    <message>
        <source>Loading workouts…</source>
        <translation>Cargando entrenamientos…</translation>
    </message>
    <message>
        <source>No workouts match.</source>
        <translation>Ningún entrenamiento coincide.</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Por página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Por %1</translation>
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
        <translation>Selecciona un entrenamiento para ver sus detalles.</translation>
    </message>
    <message>
        <source>All workouts</source>
        <translation>Todos los entrenamientos</translation>
    </message>
    <message>
        <source>FTP %1 W</source>
        <translation>FTP %1 W</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Hardest effort</source>
        <translation>Esfuerzo máximo</translation>
    </message>
    <message numerus="yes">
        <source>%n workout(s)</source>
        <translation>
            <numerusform>%n entrenamiento</numerusform>
            <numerusform>%n entrenamientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 workout(s)</source>
        <translation>
            <numerusform>%1 entrenamiento</numerusform>
            <numerusform>%1 entrenamientos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnopenedLinkNotice</name>
    <message>
        <source>Your web browser could not be opened. Open this address in a web browser on this computer:</source>
        <translation>No se ha podido abrir tu navegador web. Abre esta dirección en un navegador web de este ordenador:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The folder could not be opened in a file manager. You can find it here:</source>
        <translation>No se ha podido abrir la carpeta en un gestor de archivos. La encontrarás aquí:</translation>
    </message>
</context>
<context>
    <name>VideoDetails</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Estimated ride time</source>
        <translation>Duración estimada</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Create new course</source>
        <translation>Crear recorrido nuevo</translation>
    </message>
    <message>
        <source>Remove course</source>
        <translation>Eliminar recorrido</translation>
    </message>
    <message>
        <source>About this ride</source>
        <translation>Sobre esta ruta</translation>
    </message>
    <message>
        <source>Show preview in browser</source>
        <translation>Ver la vista previa en el navegador</translation>
    </message>
    <message>
        <source>Download to ride without streaming</source>
        <translation>Descárgala para rodar sin streaming</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>Select ride</source>
        <translation>Seleccionar ruta</translation>
    </message>
    <message>
        <source>No ride selected</source>
        <translation>Ninguna ruta seleccionada</translation>
    </message>
    <message>
        <source>Choose a ride in the list to see its picture, figures and courses here.</source>
        <translation>Elige una ruta de la lista para ver aquí su foto, sus cifras y sus recorridos.</translation>
    </message>
</context>
<context>
    <name>WorkoutChooserDialog</name>
    <message>
        <source>Choose a workout</source>
        <translation>Elige un entrenamiento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose workout</source>
        <translation>Elegir entrenamiento</translation>
    </message>
    <message>
        <source>Click a heading to sort · double-click a workout to choose it</source>
        <translation>Clic en un encabezado: ordenar · doble clic en un entrenamiento: elegirlo</translation>
    </message>
</context>
<context>
    <name>WorkoutMessageItem</name>
    <message>
        <source>Workout is paused, start cycling to continue.</source>
        <translation>El entrenamiento está en pausa; empieza a pedalear para continuar.</translation>
    </message>
</context>
<context>
    <name>WorkoutOverviewDialItem</name>
    <message>
        <source>NEXT INT</source>
        <extracomment>The time remaining until the workout&apos;s next interval; display space is tight.</extracomment>
        <translation>SIG. INT</translation>
    </message>
    <message>
        <source>INT</source>
        <extracomment>Which interval of the workout is running (3 OF 5 beside it); about three characters fit.</extracomment>
        <translation>INT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <extracomment>Which interval of the workout, as in 3 OF 5; display space is tight.</extracomment>
        <translation>%1 DE %2</translation>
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
        <translation>Rodaje libre  ·  quedan %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Next: %1 free ride</source>
        <translation>Siguiente: %1 de rodaje libre</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Siguiente: %1 a %2</translation>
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
        <translation>Usar el servidor de pruebas (staging)</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>Iniciar en ventana</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Provocar un fallo a propósito (prueba el gestor de fallos)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Ya iniciado</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>¡Ya se está ejecutando otra instancia de Velorinox!</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleDeviceDiscovery</name>
    <message>
        <source>Bluetooth permission denied. Open System Settings &gt; Privacy &amp; Security &gt; Bluetooth, enable Velorinox, then try again.</source>
        <translation>Permiso de Bluetooth denegado. Abre Ajustes del Sistema &gt; Privacidad y seguridad &gt; Bluetooth, activa Velorinox y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleFitnessMachineSensor</name>
    <message>
        <source>success</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>op not supported</source>
        <translation>operación no admitida</translation>
    </message>
    <message>
        <source>invalid parameter</source>
        <translation>parámetro no válido</translation>
    </message>
    <message>
        <source>operation failed</source>
        <translation>operación fallida</translation>
    </message>
    <message>
        <source>control not permitted</source>
        <translation>control no permitido</translation>
    </message>
    <message>
        <source>unknown result %1</source>
        <translation>resultado desconocido %1</translation>
    </message>
    <message>
        <source>Failed to open Fitness Machine Service.</source>
        <translation>No se ha podido abrir el servicio Fitness Machine.</translation>
    </message>
    <message>
        <source>Device does not expose Fitness Machine Service (0x1826).</source>
        <translation>El dispositivo no ofrece el servicio Fitness Machine (0x1826).</translation>
    </message>
    <message>
        <source>Indoor Bike Data characteristic (0x2AD2) missing.</source>
        <translation>Falta la característica Indoor Bike Data (0x2AD2).</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleLiveSensorHub</name>
    <message>
        <source>Your heart-rate strap</source>
        <translation>Tu banda de frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Your power meter</source>
        <translation>Tu potenciómetro</translation>
    </message>
    <message>
        <source>Your speed / cadence sensor</source>
        <translation>Tu sensor de velocidad / cadencia</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleSensorBase</name>
    <message>
        <source>Failed to open service.</source>
        <translation>No se ha podido abrir el servicio.</translation>
    </message>
    <message>
        <source>Device does not expose service %1.</source>
        <translation>El dispositivo no ofrece el servicio %1.</translation>
    </message>
    <message>
        <source>Measurement characteristic %1 missing.</source>
        <translation>Falta la característica de medición %1.</translation>
    </message>
    <message>
        <source>CCCD descriptor missing.</source>
        <translation>Falta el descriptor CCCD.</translation>
    </message>
</context>
<context>
    <name>velorin::ble::BleTacxFecSensor</name>
    <message>
        <source>Failed to open the Tacx FE-C service.</source>
        <translation>No se ha podido abrir el servicio Tacx FE-C.</translation>
    </message>
    <message>
        <source>Device does not expose the Tacx FE-C service (6e40fec1).</source>
        <translation>El dispositivo no ofrece el servicio Tacx FE-C (6e40fec1).</translation>
    </message>
    <message>
        <source>No writable Tacx FE-C control characteristic (fec2/fec3).</source>
        <translation>No hay ninguna característica de control Tacx FE-C con escritura (fec2/fec3).</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AccountPaneBackend</name>
    <message>
        <source>Sign in as different user</source>
        <translation>Iniciar sesión con otro usuario</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::AddSensorConfigDialogBackend</name>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>No virtual power needed, because a power sensor is paired.</source>
        <translation>No hace falta potencia virtual porque hay un sensor de potencia emparejado.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>  (Tacx road feel)</source>
        <translation>  (Tacx road feel)</translation>
    </message>
    <message>
        <source>Don&apos;t use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>This computer has neither an ANT+ USB stick nor a Bluetooth adapter, so no sensor can be found. Plug one in and open this dialog again, or ride with Fixed Power.</source>
        <translation>Este ordenador no tiene ni llave USB ANT+ ni adaptador Bluetooth, así que no se puede encontrar ningún sensor. Conecta uno y vuelve a abrir este diálogo, o rueda con potencia fija.</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>Encontrada</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>ANT+ USB stick</comment>
        <translation>No encontrada</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>Not Found</source>
        <comment>Bluetooth adapter</comment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>This name belongs to a configuration this account can&apos;t use. Choose another name.</source>
        <translation>Este nombre pertenece a una configuración que esta cuenta no puede usar. Elige otro nombre.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::BleScanDialogBackend</name>
    <message>
        <source>Idle.</source>
        <translation>Inactivo.</translation>
    </message>
    <message>
        <source>Fitness Sensors</source>
        <translation>Sensores de fitness</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Speed &amp; Cadence</source>
        <translation>Velocidad y cadencia</translation>
    </message>
    <message>
        <source>Smart Trainer (FTMS)</source>
        <translation>Rodillo inteligente (FTMS)</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Scan error: %1</source>
        <translation>Error de búsqueda: %1</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Desconectado.</translation>
    </message>
    <message>
        <source>Sensor error: %1</source>
        <translation>Error del sensor: %1</translation>
    </message>
    <message>
        <source>Connected — waiting for HR notifications…</source>
        <translation>Conectado — esperando notificaciones de FC…</translation>
    </message>
    <message>
        <source>Connected — waiting for power notifications…</source>
        <translation>Conectado — esperando notificaciones de potencia…</translation>
    </message>
    <message>
        <source>Connected — waiting for CSC notifications…</source>
        <translation>Conectado — esperando notificaciones CSC…</translation>
    </message>
    <message>
        <source>Connected — subscribed to FTMS characteristics.</source>
        <translation>Conectado — suscrito a las características FTMS.</translation>
    </message>
    <message>
        <source>Connected — subscribing to FTMS characteristics…</source>
        <translation>Conectado — suscribiéndose a las características FTMS…</translation>
    </message>
    <message>
        <source>Connected — but the trainer refused the subscription to its FTMS characteristics, so its values may not arrive.</source>
        <translation>Conectado — pero el rodillo ha rechazado la suscripción a sus características FTMS, así que puede que sus valores no lleguen.</translation>
    </message>
    <message>
        <source>Connected — this trainer has no FTMS Control Point, so it takes no target power, grade or stop.</source>
        <translation>Conectado — este rodillo no tiene punto de control FTMS, así que no acepta potencia objetivo, pendiente ni parada.</translation>
    </message>
    <message>
        <source>Trainer control granted — ERG / SIM commands will now take effect.</source>
        <translation>Control del rodillo concedido — los comandos ERG / SIM ya surten efecto.</translation>
    </message>
    <message>
        <source>Trainer control denied: %1</source>
        <translation>Control del rodillo denegado: %1</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>“%1” is already connected through your active Sensor Configuration, and Bluetooth LE allows only one connection per device. To test it here, switch to a configuration without it in Settings → Sensors, then reopen this dialog.</source>
        <translation>“%1” ya está conectado a través de tu configuración de sensores activa, y Bluetooth LE solo permite una conexión por dispositivo. Para probarlo aquí, cambia a una configuración sin él en Ajustes → Sensores y vuelve a abrir este diálogo.</translation>
    </message>
    <message>
        <source>Cannot determine sensor type for selected device. Pick a specific Type instead.</source>
        <translation>No se puede determinar el tipo de sensor del dispositivo seleccionado. Elige un tipo concreto.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before ERG target power takes effect.</source>
        <translation>Pulsa primero “Solicitar control” — el rodillo debe conceder el control antes de que la potencia objetivo ERG surta efecto.</translation>
    </message>
    <message>
        <source>Press “Request Control” first — the trainer must grant control before SIM grade takes effect.</source>
        <translation>Pulsa primero “Solicitar control” — el rodillo debe conceder el control antes de que la pendiente SIM surta efecto.</translation>
    </message>
    <message numerus="yes">
        <source>Scan finished — %n device(s).</source>
        <translation>
            <numerusform>Búsqueda terminada — %n dispositivo.</numerusform>
            <numerusform>Búsqueda terminada — %n dispositivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::CatalogBackend</name>
    <message>
        <source>Release date, newest first</source>
        <translation>Fecha de publicación, más recientes primero</translation>
    </message>
    <message>
        <source>Ride name</source>
        <translation>Nombre de la ruta</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Ride time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Desnivel</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularidad</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>All rides</source>
        <translation>Todas las rutas</translation>
    </message>
    <message>
        <source>My favorite rides</source>
        <translation>Mis rutas favoritas</translation>
    </message>
    <message>
        <source>My scheduled rides</source>
        <translation>Mis rutas programadas</translation>
    </message>
    <message>
        <source>Rides I have not completed</source>
        <translation>Rutas que no he completado</translation>
    </message>
    <message>
        <source>Rides I have completed</source>
        <translation>Rutas que he completado</translation>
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
        <translation>No se puede conectar con el servidor de Velorinox. Comprueba tu conexión y vuelve a intentarlo.</translation>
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
        <translation>&lt;b&gt;No se ha podido medir&lt;/b&gt; — comprueba tu conexión a internet y vuelve a hacer la prueba.</translation>
    </message>
    <message>
        <source>Downloading test file</source>
        <translation>Descargando archivo de prueba</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Probando</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::FirstRunWizardBackend</name>
    <message>
        <source>Off (no map)</source>
        <translation>Desactivado (sin mapa)</translation>
    </message>
    <message>
        <source>Outdoor map</source>
        <translation>Mapa de exteriores</translation>
    </message>
    <message>
        <source>&lt;i&gt;No sensor configurations yet. Click &lt;b&gt;Configure Sensors&lt;/b&gt; above, or skip this step (you can always set sensors up later from Settings → Sensors).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aún no hay configuraciones de sensores. Haz clic en &lt;b&gt;Configurar sensores&lt;/b&gt; arriba, o sáltate este paso (siempre puedes configurar los sensores más tarde en Ajustes → Sensores).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Saved configurations:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;You can edit or add more from Settings → Sensors after the wizard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configuraciones guardadas:&lt;/b&gt;&lt;/p&gt;%1&lt;p&gt;Puedes editarlas o añadir más en Ajustes → Sensores cuando termines el asistente.&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Ajustes actuales:&lt;/b&gt;&lt;br/&gt;Región de descarga: %1&lt;br/&gt;Calidad de vídeo: %2&lt;/p&gt;&lt;p&gt;&lt;i&gt;Haz clic en &lt;b&gt;Hacer prueba&lt;/b&gt; arriba para detectar automáticamente los ajustes óptimos, o sáltate la prueba para mantener estos valores.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::GeneralPaneBackend</name>
    <message>
        <source>Uploading logs…</source>
        <translation>Subiendo registros…</translation>
    </message>
    <message>
        <source>Uploading logs… %1%</source>
        <translation>Subiendo registros… %1%</translation>
    </message>
    <message>
        <source>Logs uploaded — your problem description was sent with them.
</source>
        <translation>Registros subidos — tu descripción del problema se ha enviado con ellos.
</translation>
    </message>
    <message>
        <source>Saving logs to file…</source>
        <translation>Guardando registros en un archivo…</translation>
    </message>
    <message>
        <source>Your problem description could not be sent with them.</source>
        <translation>No se ha podido enviar tu descripción del problema con ellos.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::IntegrationsPaneBackend</name>
    <message>
        <source>Testing connection...</source>
        <translation>Probando la conexión...</translation>
    </message>
    <message>
        <source>Connected with Strava, your activities will be uploaded to %1 automatically.</source>
        <translation>Conectado con Strava: tus actividades se subirán automáticamente a %1.</translation>
    </message>
    <message>
        <source>Connect with Strava to have your activities upload to %1 automatically.</source>
        <translation>Conéctate con Strava para que tus actividades se suban automáticamente a %1.</translation>
    </message>
    <message>
        <source>Connected with TrainingPeaks, your activities will be uploaded to %1 automatically.</source>
        <translation>Conectado con TrainingPeaks: tus actividades se subirán automáticamente a %1.</translation>
    </message>
    <message>
        <source>Connect with TrainingPeaks to have your activities upload to %1 automatically.</source>
        <translation>Conéctate con TrainingPeaks para que tus actividades se suban automáticamente a %1.</translation>
    </message>
    <message>
        <source>Sign in first: your API key is saved with your Velorinox account. Nothing was saved.</source>
        <translation>Inicia sesión primero: tu clave API se guarda con tu cuenta de Velorinox. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The API key could not be stored on this computer, so nothing was saved. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then save again.</source>
        <translation>No se ha podido guardar la clave API en este ordenador, así que no se ha guardado nada. Comprueba que el llavero esté desbloqueado y que se pueda escribir en la carpeta de ajustes de Velorinox y vuelve a guardar.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::LoadCompetitorFromTcxDialogBackend</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>

Note: There is no distance information in the file.</source>
        <translation>

Nota: el archivo no contiene información de distancia.</translation>
    </message>
    <message>
        <source>Not a file for this ride and course</source>
        <translation>No es un archivo de esta ruta y este recorrido</translation>
    </message>
    <message>
        <source>This file was not recorded for this ride and course. Velorinox will not be able to use it.%1</source>
        <translation>Este archivo no se grabó en esta ruta y este recorrido. Velorinox no podrá usarlo.%1</translation>
    </message>
    <message>
        <source>Duplicate Activity</source>
        <translation>Actividad duplicada</translation>
    </message>
    <message>
        <source>This file contains an activity that is already stored in your database.</source>
        <translation>Este archivo contiene una actividad que ya está guardada en tu base de datos.</translation>
    </message>
    <message>
        <source>Unknown Rider</source>
        <translation>Ciclista desconocido</translation>
    </message>
    <message>
        <source>Activity not added</source>
        <translation>Actividad no añadida</translation>
    </message>
    <message>
        <source>Velorinox could not store this activity. The rider name may already belong to a rider of this computer, such as your own account: change the name and press OK again.</source>
        <translation>Velorinox no ha podido guardar esta actividad. Puede que el nombre del ciclista ya pertenezca a un ciclista de este ordenador, como tu propia cuenta: cambia el nombre y vuelve a pulsar OK.</translation>
    </message>
    <message>
        <source>Activity added</source>
        <translation>Actividad añadida</translation>
    </message>
    <message>
        <source>Activity is added and can be used as a competitor</source>
        <translation>La actividad se ha añadido y se puede usar como rival</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::PreferencesQmlWindow</name>
    <message>
        <source>No ANT USB stick found</source>
        <translation>No se ha encontrado ninguna llave USB ANT</translation>
    </message>
    <message>
        <source>Velorinox was unable to find a ANT USB stick. An ANT USB stick is needed for Velorinox to work.</source>
        <translation>Velorinox no ha encontrado ninguna llave USB ANT. Velorinox necesita una llave USB ANT para funcionar.</translation>
    </message>
    <message>
        <source>Account Disabled</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message>
        <source>Account with email address %1 has no been disbled.&lt;br&gt;Please visit %2 for details</source>
        <translation>La cuenta con la dirección de correo %1 ha sido desactivada.&lt;br&gt;Visita %2 para más detalles</translation>
    </message>
    <message>
        <source>Login not successful</source>
        <translation>Inicio de sesión fallido</translation>
    </message>
    <message>
        <source>Account with email address %1 cannot login.&lt;br&gt;Please visit %2 for details</source>
        <translation>La cuenta con la dirección de correo %1 no puede iniciar sesión.&lt;br&gt;Visita %2 para más detalles</translation>
    </message>
    <message>
        <source>Account Unknown</source>
        <translation>Cuenta desconocida</translation>
    </message>
    <message>
        <source>Account with email address %1 is unknown.&lt;br&gt;Please create an account on %2</source>
        <translation>La cuenta con la dirección de correo %1 no existe.&lt;br&gt;Crea una cuenta en %2</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.</source>
        <translation>Se ha producido un error de autenticación.&lt;br&gt;Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>There was an error authenticating.&lt;br&gt;Please check your Internet connection.&lt;br&gt;&lt;br&gt;&lt;b&gt;Details:&lt;/b&gt; %1</source>
        <translation>Se ha producido un error de autenticación.&lt;br&gt;Comprueba tu conexión a internet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Detalles:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Error authenticating</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Remove Sensor Configuration?</source>
        <translation>¿Eliminar la configuración de sensores?</translation>
    </message>
    <message>
        <source>Sensor Configuration %1 will be removed.
Are you sure?</source>
        <translation>Se eliminará la configuración de sensores %1.
¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Disconnect from Strava</source>
        <translation>Desconectar de Strava</translation>
    </message>
    <message>
        <source>Disconnect from Strava?&lt;br&gt;Your rides will no longer upload to Strava.</source>
        <translation>¿Desconectar de Strava?&lt;br&gt;Tus rutas ya no se subirán a Strava.</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks</source>
        <translation>Desconectar de TrainingPeaks</translation>
    </message>
    <message>
        <source>Disconnect from TrainingPeaks?&lt;br&gt;Your rides will no longer upload to TrainingPeaks.</source>
        <translation>¿Desconectar de TrainingPeaks?&lt;br&gt;Tus rutas ya no se subirán a TrainingPeaks.</translation>
    </message>
    <message>
        <source>Disconnect from Intervals.icu</source>
        <translation>Desconectar de Intervals.icu</translation>
    </message>
    <message>
        <source>Clear your saved Intervals.icu API key?&lt;br&gt;Rides will not be uploaded to Intervals.icu anymore.</source>
        <translation>¿Borrar tu clave API de Intervals.icu guardada?&lt;br&gt;Las rutas ya no se subirán a Intervals.icu.</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Cambio de idioma</translation>
    </message>
    <message>
        <source>The new language will take effect the next time Velorinox starts.</source>
        <translation>El nuevo idioma se aplicará la próxima vez que se inicie Velorinox.</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Subir registros</translation>
    </message>
    <message>
        <source>Velorinox</source>
        <translation>Velorinox</translation>
    </message>
    <message>
        <source>Unable to switch user account.</source>
        <translation>No se ha podido cambiar de cuenta de usuario.</translation>
    </message>
    <message>
        <source>Unable to add folder</source>
        <translation>No se ha podido añadir la carpeta</translation>
    </message>
    <message>
        <source>Folder is already configured as Video Folder</source>
        <translation>La carpeta ya está configurada como carpeta de vídeos</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>The change of the ANT channel group will only take effect after a restart of the application.</source>
        <translation>El cambio del grupo de canales ANT solo se aplicará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Unable to connect to Strava</source>
        <translation>No se ha podido conectar con Strava</translation>
    </message>
    <message>
        <source>Connected to Strava</source>
        <translation>Conectado con Strava</translation>
    </message>
    <message>
        <source>Velorinox is now connected to Strava.&lt;br&gt;Rides will be uploaded to Strava after saving.</source>
        <translation>Velorinox ya está conectado con Strava.&lt;br&gt;Las rutas se subirán a Strava después de guardarlas.</translation>
    </message>
    <message>
        <source>Unable to connect to Training Peaks</source>
        <translation>No se ha podido conectar con TrainingPeaks</translation>
    </message>
    <message>
        <source>Connected to TrainingPeaks</source>
        <translation>Conectado con TrainingPeaks</translation>
    </message>
    <message>
        <source>Velorinox is now connected to TrainingPeaks.&lt;br&gt;Rides will be uploaded to TrainingPeaks after saving.</source>
        <translation>Velorinox ya está conectado con TrainingPeaks.&lt;br&gt;Las rutas se subirán a TrainingPeaks después de guardarlas.</translation>
    </message>
    <message>
        <source>Open RLV Directory</source>
        <translation>Abrir carpeta de RLV</translation>
    </message>
    <message>
        <source>Select download location</source>
        <translation>Seleccionar ubicación de descarga</translation>
    </message>
    <message>
        <source>Choose Ride File Directory</source>
        <translation>Elegir carpeta de archivos de actividad</translation>
    </message>
    <message>
        <source>Unable to write in folder</source>
        <translation>No se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>Unable to write in folder %1, please choose another folder or adjust permissions.</source>
        <translation>No se puede escribir en la carpeta %1; elige otra carpeta o ajusta los permisos.</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Guardar registros</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.

They apply until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save them.</source>
        <translation>No se han podido guardar tus ajustes en %1.

Se aplican hasta que cierres Velorinox. Asegúrate de que se pueda escribir en este archivo y en su carpeta y, después, abre y cierra de nuevo los ajustes para guardarlos.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Your sensor configuration could not be saved to %1.

It applies until Velorinox closes. Make sure that this file and its folder can be written, then open and leave the settings again to save it.</source>
        <translation>No se ha podido guardar tu configuración de sensores en %1.

Se aplica hasta que cierres Velorinox. Asegúrate de que se pueda escribir en este archivo y en su carpeta y, después, abre y cierra de nuevo los ajustes para guardarla.</translation>
    </message>
    <message>
        <source>Sensor configuration not saved</source>
        <translation>Configuración de sensores no guardada</translation>
    </message>
    <message>
        <source>Sign out from %1?

This computer then forgets your rider profile: your weights, your trainer settings and the services you connected. You can sign back in at any time.</source>
        <translation>¿Cerrar sesión en %1?

Este ordenador olvidará entonces tu perfil del ciclista: tus pesos, los ajustes de tu rodillo y los servicios que conectaste. Puedes volver a iniciar sesión cuando quieras.</translation>
    </message>
    <message>
        <source>Velorinox could not remove the connection from this computer, so nothing was disconnected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then disconnect again.</source>
        <translation>Velorinox no ha podido quitar la conexión de este ordenador, así que no se ha desconectado nada. Comprueba que el llavero esté desbloqueado y que se pueda escribir en la carpeta de ajustes de Velorinox y vuelve a desconectar.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::QueueBuilderBackend</name>
    <message>
        <source>This ride cannot be queued: its video or its distance data is missing.</source>
        <translation>Esta ruta no se puede añadir a la cola: le falta el vídeo o los datos de distancia.</translation>
    </message>
    <message>
        <source>%1 cannot be queued: its video or its distance data is missing.</source>
        <translation>%1 no se puede añadir a la cola: le falta el vídeo o los datos de distancia.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideDetailsBackend</name>
    <message>
        <source>Select to ride multiple laps of the course</source>
        <translation>Selecciona para rodar varias vueltas del recorrido</translation>
    </message>
    <message>
        <source>Ride is not a loop</source>
        <translation>La ruta no es circular</translation>
    </message>
    <message>
        <source>Select ERG mode workout</source>
        <translation>Selecciona un entrenamiento en modo ERG</translation>
    </message>
    <message>
        <source>No workout selected</source>
        <translation>Ningún entrenamiento seleccionado</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creado por %1</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Descarga en curso</translation>
    </message>
    <message>
        <source>%1 is still downloading. Wait for it to finish, or go back and pause or delete the download.</source>
        <translation>%1 aún se está descargando. Espera a que termine, o vuelve atrás y pausa o elimina la descarga.</translation>
    </message>
    <message>
        <source>Start Ride</source>
        <translation>Iniciar ruta</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::RideExperiencePaneBackend</name>
    <message>
        <source>Over the video</source>
        <translation>Sobre el vídeo</translation>
    </message>
    <message>
        <source>Below the video</source>
        <translation>Debajo del vídeo</translation>
    </message>
    <message>
        <source>Full — all metrics</source>
        <translation>Completo — todas las métricas</translation>
    </message>
    <message>
        <source>Essentials — Time, Heart Rate, Power, Speed</source>
        <translation>Esencial — Tiempo, frecuencia cardíaca, potencia, velocidad</translation>
    </message>
    <message>
        <source>Training — Time, Heart Rate, Cadence, Power, L/R Balance</source>
        <translation>Entrenamiento — Tiempo, frecuencia cardíaca, cadencia, potencia, balance I/D</translation>
    </message>
    <message>
        <source>Route — Time, Power, Speed, Distance, Slope</source>
        <translation>Ruta — Tiempo, potencia, velocidad, distancia, pendiente</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz de día</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>20% - Lightest</source>
        <translation>20% - Mínima</translation>
    </message>
    <message>
        <source>40% - Light</source>
        <translation>40% - Baja</translation>
    </message>
    <message>
        <source>60% - Medium</source>
        <translation>60% - Media</translation>
    </message>
    <message>
        <source>80% - Strong</source>
        <translation>80% - Alta</translation>
    </message>
    <message>
        <source>100% - Solid</source>
        <translation>100% - Opaca</translation>
    </message>
    <message>
        <source>Elevation gain</source>
        <translation>Desnivel positivo</translation>
    </message>
    <message>
        <source>Current altitude</source>
        <translation>Altitud actual</translation>
    </message>
    <message>
        <source>No Averaging</source>
        <translation>Sin promediar</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 segundos</translation>
    </message>
    <message>
        <source>10 Seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>sin ajuste</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 time</source>
        <translation>Multiplicador de pendiente: %1 vez</translation>
    </message>
    <message>
        <source>Slope multiplier: %1 times</source>
        <translation>Multiplicador de pendiente: %1 veces</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::SensorsPaneBackend</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
        <translation>Sin medición de potencia. Potencia fijada en %1 vatios.
La velocidad en carretera se calcula con esta potencia.</translation>
    </message>
    <message>
        <source>Power measured using power meter or smart trainer.
Road Speed is calculated using this power.</source>
        <translation>Potencia medida con el potenciómetro o el rodillo inteligente.
La velocidad en carretera se calcula con esta potencia.</translation>
    </message>
    <message>
        <source>Power is estimated from your speed sensor and the trainer&apos;s power curve.
Road speed is calculated from this power.</source>
        <translation>La potencia se estima a partir de tu sensor de velocidad y la curva de potencia del rodillo.
La velocidad en carretera se calcula a partir de esta potencia.</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2 — has not connected for the last %n ride(s), while your other sensors have. Velorinox keeps looking for it every time you ride.</source>
        <translation>
            <numerusform>%1 — %2 — no se ha conectado en la última ruta (%n), mientras que tus otros sensores sí. Velorinox sigue buscándolo cada vez que ruedas.</numerusform>
            <numerusform>%1 — %2 — no se ha conectado en las últimas %n rutas, mientras que tus otros sensores sí. Velorinox sigue buscándolo cada vez que ruedas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::ShellStatusBackend</name>
    <message>
        <source>Retry upload</source>
        <translation>Reintentar subida</translation>
    </message>
    <message>
        <source>Some activities still could not be uploaded. Your rides are saved locally and will be retried automatically the next time Velorinox starts. If a service stays unavailable, check that it is still connected in %1.</source>
        <translation>Algunas actividades siguen sin poder subirse. Tus rutas están guardadas en local y se volverá a intentar automáticamente la próxima vez que se inicie Velorinox. Si un servicio sigue sin estar disponible, comprueba que sigue conectado en %1.</translation>
    </message>
    <message>
        <source>Settings → Integrations</source>
        <translation>Ajustes → Integraciones</translation>
    </message>
    <message>
        <source>All pending activities have been uploaded successfully.</source>
        <translation>Todas las actividades pendientes se han subido correctamente.</translation>
    </message>
    <message>
        <source>No ride is waiting for an upload any more.</source>
        <translation>Ya no hay ninguna actividad esperando a subirse.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::TileMapItem</name>
    <message>
        <source>The map-tile service refused the map (%1)</source>
        <translation>El servicio de teselas ha rechazado el mapa (%1)</translation>
    </message>
    <message>
        <source>No map tile could be loaded (%1)</source>
        <translation>No se ha podido cargar ninguna tesela del mapa (%1)</translation>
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
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Mañana, %1</translation>
    </message>
    <message>
        <source>this workout</source>
        <translation>este entrenamiento</translation>
    </message>
    <message>
        <source>Done outdoors?</source>
        <translation>¿Hecho al aire libre?</translation>
    </message>
    <message>
        <source>Mark &lt;b&gt;%1&lt;/b&gt; as done?</source>
        <translation>¿Marcar &lt;b&gt;%1&lt;/b&gt; como hecho?</translation>
    </message>
    <message>
        <source>Mark as done</source>
        <translation>Marcar como hecho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use this only if you rode the workout away from Velorinox. It counts as completed and can&apos;t be undone.</source>
        <translation>Úsalo solo si has hecho el entrenamiento fuera de Velorinox. Cuenta como completado y no se puede deshacer.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach Velorinox -- please try again.</source>
        <translation>No se ha podido conectar con Velorinox – vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You&apos;re already on a plan -- see My plan.</source>
        <translation>Ya estás en un plan – consulta Mi plan.</translation>
    </message>
    <message>
        <source>That didn&apos;t work -- check your choices and try again.</source>
        <translation>No ha funcionado – revisa tus opciones y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>That session can&apos;t be changed any more.</source>
        <translation>Esa sesión ya no se puede cambiar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ride(s) · %2 · TSS %3</source>
        <translation>
            <numerusform>%1 sesión · %2 · TSS %3</numerusform>
            <numerusform>%1 sesiones · %2 · TSS %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- the busiest week has %n ride(s).</source>
        <translation>
            <numerusform>Elige al menos %n día de entrenamiento – la semana más cargada tiene %n sesión.</numerusform>
            <numerusform>Elige al menos %n días de entrenamiento – la semana más cargada tiene %n sesiones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick at least %n training day(s) -- a week ahead has %n ride(s).</source>
        <translation>
            <numerusform>Elige al menos %n día de entrenamiento – una semana próxima tiene %n sesión.</numerusform>
            <numerusform>Elige al menos %n días de entrenamiento – una semana próxima tiene %n sesiones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideoDetailsBackend</name>
    <message>
        <source>Remove custom course?</source>
        <translation>¿Eliminar el recorrido personalizado?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove custom course &lt;i&gt;%1&lt;/i&gt;?</source>
        <translation>¿Seguro que quieres eliminar el recorrido personalizado &lt;i&gt;%1&lt;/i&gt;?</translation>
    </message>
    <message>
        <source>Downloaded, shared with you</source>
        <translation>Descargado, compartido contigo</translation>
    </message>
    <message>
        <source>Shared, not completed</source>
        <translation>Compartido, sin completar</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Another video file is being downloaded</source>
        <translation>Se está descargando otro archivo de vídeo</translation>
    </message>
    <message>
        <source>Download video file to avoid video streaming when riding</source>
        <translation>Descarga el archivo de vídeo para no depender del streaming al rodar</translation>
    </message>
    <message>
        <source>This video file is being shared with you. It should be deleted by the owner</source>
        <translation>Este archivo de vídeo se ha compartido contigo. Debe eliminarlo su propietario</translation>
    </message>
    <message>
        <source>Delete downloaded video to free up space on computer</source>
        <translation>Elimina el vídeo descargado para liberar espacio en el ordenador</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Download busy</source>
        <translation>Descarga ocupada</translation>
    </message>
    <message>
        <source>Already downloading: &lt;b&gt;%1&lt;/b&gt;. Wait for a download to finish, or pause or delete one first.</source>
        <translation>Ya se está descargando: &lt;b&gt;%1&lt;/b&gt;. Espera a que termine una descarga, o pausa o elimina una antes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check your downloads</source>
        <translation>No se han podido comprobar tus descargas</translation>
    </message>
    <message>
        <source>Velorinox couldn&apos;t load your downloads list from the server, so the download hasn&apos;t started. It&apos;s trying again now: wait a moment, then click Download again. If this keeps happening, check your connection or restart Velorinox.</source>
        <translation>Velorinox no ha podido cargar del servidor tu lista de descargas, así que la descarga no ha empezado. Lo está volviendo a intentar ahora: espera un momento y vuelve a hacer clic en Descargar. Si sigue ocurriendo, comprueba tu conexión o reinicia Velorinox.</translation>
    </message>
    <message>
        <source>Maximum number of downloads reached</source>
        <translation>Se ha alcanzado el número máximo de descargas</translation>
    </message>
    <message>
        <source>Delete downloaded video</source>
        <translation>Eliminar vídeo descargado</translation>
    </message>
    <message>
        <source>Delete the downloaded video? You can still stream this ride or download it again.</source>
        <translation>¿Eliminar el vídeo descargado? Podrás seguir viendo esta ruta en streaming o volver a descargarla.</translation>
    </message>
    <message>
        <source>Video file too big</source>
        <translation>Archivo de vídeo demasiado grande</translation>
    </message>
    <message>
        <source>There isn&apos;t enough space to download %1.&lt;br&gt;It needs %2 MB, but only %3 MB is free.</source>
        <translation>No hay espacio suficiente para descargar %1.&lt;br&gt;Necesita %2 MB, pero solo quedan %3 MB libres.</translation>
    </message>
    <message>
        <source>Download stopped</source>
        <translation>Descarga detenida</translation>
    </message>
    <message>
        <source>The download of %1 was stopped.&lt;br&gt;%2&lt;br&gt;You can start the download again from the ride&apos;s page.</source>
        <translation>Se ha detenido la descarga de %1.&lt;br&gt;%2&lt;br&gt;Puedes volver a iniciar la descarga desde la página de la ruta.</translation>
    </message>
    <message>
        <source>Unable to remove download</source>
        <translation>No se ha podido eliminar la descarga</translation>
    </message>
    <message>
        <source>Unable to remove download, please try again later.</source>
        <translation>No se ha podido eliminar la descarga; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%1% %2 remaining</source>
        <translation>%1%, quedan %2</translation>
    </message>
    <message numerus="yes">
        <source>Your account can keep up to %n downloaded ride(s). Delete one of these to download another:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</source>
        <translation>
            <numerusform>Tu cuenta puede guardar hasta %n ruta descargada. Elimina una de estas para descargar otra:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
            <numerusform>Tu cuenta puede guardar hasta %n rutas descargadas. Elimina una de estas para descargar otra:&lt;br&gt;&lt;ul&gt;%3&lt;/ul&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::VideosPaneBackend</name>
    <message>
        <source>Pre download is disabled for your user account</source>
        <translation>La predescarga está desactivada para tu cuenta de usuario</translation>
    </message>
    <message>
        <source>A ride is still downloading. Wait for it to finish (or cancel it), then change the location.</source>
        <translation>Todavía se está descargando una ruta. Espera a que termine (o cancélala) y luego cambia la ubicación.</translation>
    </message>
    <message>
        <source>Moving your downloaded rides to the new location…</source>
        <translation>Moviendo tus rutas descargadas a la nueva ubicación…</translation>
    </message>
    <message>
        <source>The download location can&apos;t be changed right now (a ride or a download is active). Try again later.</source>
        <translation>Ahora no se puede cambiar la ubicación de descarga (hay una ruta o una descarga en curso). Vuelve a intentarlo más tarde.</translation>
    </message>
    <message numerus="yes">
        <source>Download location changed. %n downloaded ride(s) moved.</source>
        <translation>
            <numerusform>Ubicación de descarga cambiada. Se ha movido %n ruta descargada.</numerusform>
            <numerusform>Ubicación de descarga cambiada. Se han movido %n rutas descargadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Download location changed.</source>
        <translation>Ubicación de descarga cambiada.</translation>
    </message>
</context>
<context>
    <name>velorin::dadozarev::WorkoutChooserDialogBackend</name>
    <message>
        <source>Created by %1</source>
        <translation>Creado por %1</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Current Distance</source>
        <translation>Distancia actual</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::MainWindow</name>
    <message numerus="yes">
        <source>%n of your rides join end to end, so you will ride them as one continuous route.</source>
        <translation>
            <numerusform>%n de tus rutas se enlaza de principio a fin, así que las rodarás como una sola ruta continua.</numerusform>
            <numerusform>%n de tus rutas se enlazan de principio a fin, así que las rodarás como una sola ruta continua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of your rides join end to end in several groups, so you will ride each group as one continuous route.</source>
        <translation>
            <numerusform>%n de tus rutas se enlaza de principio a fin en varios grupos, así que rodarás cada grupo como una sola ruta continua.</numerusform>
            <numerusform>%n de tus rutas se enlazan de principio a fin en varios grupos, así que rodarás cada grupo como una sola ruta continua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?</source>
        <translation>¿Guardar cada grupo en Strava, TrainingPeaks e intervals.icu como UNA SOLA actividad?</translation>
    </message>
    <message>
        <source>Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are unchanged.</source>
        <translation>En cualquier caso, cada ruta se guarda por separado en Velorinox, así que tus resultados y tus puestos en la clasificación no cambian.</translation>
    </message>
    <message>
        <source>Rides that join up</source>
        <translation>Rutas que se enlazan</translation>
    </message>
    <message>
        <source>Segment %1 of %2</source>
        <translation>Segmento %1 de %2</translation>
    </message>
</context>
<context>
    <name>velorin::maingui::QuitGuard</name>
    <message>
        <source>Saving your ride...</source>
        <translation>Guardando tu actividad...</translation>
    </message>
    <message>
        <source>Exit while pre-download is busy</source>
        <translation>Salir con una predescarga en curso</translation>
    </message>
    <message>
        <source>You are currently downloading video(s) for:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Do you really want to quit?&lt;/p&gt;</source>
        <translation>Estás descargando vídeo(s) de:&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;¿Seguro que quieres salir?&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::network::ThirdPartyUploadClient</name>
    <message>
        <source>Sign in to Velorinox first: the connection is kept with your account. Nothing was connected.</source>
        <translation>Inicia sesión en Velorinox primero: la conexión se guarda con tu cuenta. No se ha conectado nada.</translation>
    </message>
    <message>
        <source>Velorinox could not store the connection on this computer, so nothing was connected. Check that the keyring is unlocked and that Velorinox&apos;s settings folder can be written, then connect again.</source>
        <translation>Velorinox no ha podido guardar la conexión en este ordenador, así que no se ha conectado nada. Comprueba que el llavero esté desbloqueado y que se pueda escribir en la carpeta de ajustes de Velorinox y vuelve a conectar.</translation>
    </message>
</context>
<context>
    <name>velorin::ride::PointOfInterestManager</name>
    <message>
        <source>%1%2 to go, %3%4 to climb, next %5 %6%</source>
        <translation>%1%2 por delante, %3%4 por subir, próximo %5 al %6%</translation>
    </message>
    <message>
        <source>%1%2 to go, %3%4 to climb, average grade %6%</source>
        <translation>%1%2 por delante, %3%4 por subir, pendiente media %6%</translation>
    </message>
</context>
<context>
    <name>velorin::ride::Race</name>
    <message>
        <source>Fastest lap</source>
        <translation>Vuelta más rápida</translation>
    </message>
</context>
<context>
    <name>velorin::ride::RideContext</name>
    <message>
        <source>Not authenticated</source>
        <translation>Sin autenticar</translation>
    </message>
    <message>
        <source>Velorin is in offline mode. Please restart and authenticate.</source>
        <translation>Velorinox está en modo sin conexión. Reinicia e inicia sesión.</translation>
    </message>
    <message>
        <source>Settings → Sensors</source>
        <translation>Ajustes → Sensores</translation>
    </message>
    <message>
        <source>No sensors configured</source>
        <translation>No hay sensores configurados</translation>
    </message>
    <message>
        <source>Open %1 and click &lt;b&gt;Create New Configuration (ANT+ / BLE)…&lt;/b&gt; to set up your trainer and sensors.</source>
        <translation>Abre %1 y haz clic en &lt;b&gt;Crear nueva configuración (ANT+ / BLE)…&lt;/b&gt; para configurar tu rodillo y tus sensores.</translation>
    </message>
    <message>
        <source>Your trainer (ANT+ %1)</source>
        <translation>Tu rodillo (ANT+ %1)</translation>
    </message>
    <message>
        <source>Segment complete</source>
        <translation>Segmento completado</translation>
    </message>
    <message>
        <source>Segment %1 of %2 complete</source>
        <translation>Segmento %1 de %2 completado</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>A continuación: %1</translation>
    </message>
    <message>
        <source>Save this segment and ride the next one, save it and stop the queue, or discard this segment.</source>
        <translation>Guarda este segmento y rueda el siguiente, guárdalo y detén la cola, o descarta este segmento.</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Guardar y continuar</translation>
    </message>
    <message>
        <source>Save and end queue</source>
        <translation>Guardar y terminar la cola</translation>
    </message>
    <message>
        <source>Discard and end queue</source>
        <translation>Descartar y terminar la cola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This is the last segment in the queue.</source>
        <translation>Este es el último segmento de la cola.</translation>
    </message>
    <message>
        <source>Save and finish</source>
        <translation>Guardar y terminar</translation>
    </message>
    <message>
        <source>Discard and finish</source>
        <translation>Descartar y terminar</translation>
    </message>
    <message>
        <source>Stop the queue?</source>
        <translation>¿Detener la cola?</translation>
    </message>
    <message>
        <source>You&apos;re partway through this segment.</source>
        <translation>Estás a mitad de este segmento.</translation>
    </message>
    <message>
        <source>%1 W avg</source>
        <translation>%1 W de media</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>You signed out of Velorinox. Click &lt;b&gt;Sign In&lt;/b&gt; in %1 to start this ride.</source>
        <extracomment>%1 is a link to the Account pane of the settings, &quot;Settings → Account&quot;; &quot;Sign In&quot; is its button.</extracomment>
        <translation>Has cerrado la sesión de Velorinox. Pulsa &lt;b&gt;Iniciar sesión&lt;/b&gt; en %1 para empezar esta ruta.</translation>
    </message>
    <message>
        <source>Settings → Account</source>
        <translation>Ajustes → Cuenta</translation>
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
        <translation>Rodaje libre</translation>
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
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>&lt;p&gt;Velorinox %1 is available. You are running version %2.&lt;/p&gt;&lt;p&gt;You can download the new version from the &lt;a href=&quot;%3&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Velorinox %1 está disponible. Estás usando la versión %2.&lt;/p&gt;&lt;p&gt;Puedes descargar la nueva versión desde la &lt;a href=&quot;%3&quot;&gt;web de Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>Velorinox is up to date: you are running the latest version, %1.</source>
        <translation>Velorinox está al día: estás usando la última versión, %1.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Velorinox could not find out whether a new version is available. Please try again later.</source>
        <translation>Velorinox no ha podido comprobar si hay una versión nueva. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No releases of Velorinox for this system are listed yet. You are running version %1.&lt;/p&gt;&lt;p&gt;New versions are announced on the &lt;a href=&quot;%2&quot;&gt;Velorinox website&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todavía no hay versiones de Velorinox para este sistema. Estás usando la versión %1.&lt;/p&gt;&lt;p&gt;Las nuevas versiones se anuncian en la &lt;a href=&quot;%2&quot;&gt;web de Velorinox&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velorin::util::LogUploader</name>
    <message>
        <source>Log directory not found at %1</source>
        <translation>No se encontró el directorio de registros en %1</translation>
    </message>
    <message>
        <source>No log files found in %1</source>
        <translation>No se encontraron archivos de registro en %1</translation>
    </message>
    <message>
        <source>Logs uploaded successfully. Support will be in touch.</source>
        <translation>Registros subidos correctamente. El soporte se pondrá en contacto.</translation>
    </message>
    <message>
        <source>Log upload failed: %1</source>
        <translation>Error al subir los registros: %1</translation>
    </message>
    <message>
        <source>A copy of your logs was saved to:
%1

Please email that file to </source>
        <translation>Se ha guardado una copia de tus registros en:
%1

Envía ese archivo por correo a </translation>
    </message>
    <message>
        <source>Could not save the log bundle. Please check that your Velo-Rin folder exists and your Desktop is writable.</source>
        <translation>No se ha podido guardar el paquete de registros. Comprueba que tu carpeta Velo-Rin existe y que se puede escribir en tu Escritorio.</translation>
    </message>
    <message>
        <source>Logs saved to:
%1

Please email that file to </source>
        <translation>Registros guardados en:
%1

Envía ese archivo por correo a </translation>
    </message>
    <message numerus="yes">
        <source>Log upload partially failed (%n of %1 succeeded): %2</source>
        <translation>
            <numerusform>Subida de registros parcialmente fallida (%n de %1 correcto): %2</numerusform>
            <numerusform>Subida de registros parcialmente fallida (%n de %1 correctos): %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velorin::video::DecodingTest</name>
    <message>
        <source>Unable to download test file</source>
        <translation>No se ha podido descargar el archivo de prueba</translation>
    </message>
    <message>
        <source>Unable to save downloaded test file</source>
        <translation>No se ha podido guardar el archivo de prueba descargado</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloadManager</name>
    <message>
        <source>The video service did not register this download, so it was stopped. Try to download it again later.</source>
        <translation>El servicio de vídeo no ha registrado esta descarga, así que se ha detenido. Vuelve a intentar descargarla más tarde.</translation>
    </message>
</context>
<context>
    <name>velorin::video::PreDownloader</name>
    <message>
        <source>The download location for this video could not be obtained from the server.</source>
        <translation>No se ha podido obtener del servidor la ubicación de descarga de este vídeo.</translation>
    </message>
    <message>
        <source>Unexpected video information was received from the server.</source>
        <translation>Se ha recibido del servidor información de vídeo inesperada.</translation>
    </message>
    <message>
        <source>The connection was lost while checking the video file.</source>
        <translation>Se ha perdido la conexión al comprobar el archivo de vídeo.</translation>
    </message>
    <message>
        <source>The video file could not be read from the server.</source>
        <translation>No se ha podido leer el archivo de vídeo del servidor.</translation>
    </message>
    <message>
        <source>The download link for this video could not be renewed.</source>
        <translation>No se ha podido renovar el enlace de descarga de este vídeo.</translation>
    </message>
    <message>
        <source>Part %1 of the video could not be downloaded after %2 attempts.</source>
        <translation>No se ha podido descargar la parte %1 del vídeo tras %2 intentos.</translation>
    </message>
</context>
</TS>
