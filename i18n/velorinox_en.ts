<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Use staging server</source>
        <translation>Use staging server</translation>
    </message>
    <message>
        <source>Start windowed</source>
        <translation>Start windowed</translation>
    </message>
    <message>
        <source>Crash deliberately (tests the crash handler)</source>
        <translation>Crash deliberately (tests the crash handler)</translation>
    </message>
    <message>
        <source>Already started</source>
        <translation>Already started</translation>
    </message>
    <message>
        <source>Another instance of Velorinox is already running!</source>
        <translation>Another instance of Velorinox is already running!</translation>
    </message>
</context>
<context>
    <name>CatalogCard</name>
    <message numerus="yes">
        <source>%n ride(s)</source>
        <extracomment>How often all riders together have ridden the route, on the card&apos;s statistics line.</extracomment>
        <translation>
            <numerusform>%n ride</numerusform>
            <numerusform>%n rides</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeBackend</name>
    <message numerus="yes">
        <source>%1 Ring(s)</source>
        <extracomment>The rings a recent ride earned, on its home card; %1 is the count with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 Ring</numerusform>
            <numerusform>%1 Rings</numerusform>
        </translation>
    </message>
</context>
</TS>
