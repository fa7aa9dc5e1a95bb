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
</TS>
