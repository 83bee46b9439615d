<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Startup</name>
    <message numerus="yes">
        <source>Only one file can be open at a time. Not opened: %1 and %Ln other files</source>
        <translation>
            <numerusform>Only one file can be open at a time. Not opened: %1 and %Ln other file</numerusform>
            <numerusform>Only one file can be open at a time. Not opened: %1 and %Ln other files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::CaptionBox</name>
    <message numerus="yes">
        <source>A caption holds at most %Ln characters; the rest was left out</source>
        <translation>
            <numerusform>A caption holds at most %Ln character; the rest was left out</numerusform>
            <numerusform>A caption holds at most %Ln characters; the rest was left out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::FileFlow</name>
    <message numerus="yes">
        <source>%n recovery copies that could not be read were set aside in %1</source>
        <translation>
            <numerusform>%n recovery copy that could not be read was set aside in %1</numerusform>
            <numerusform>%n recovery copies that could not be read were set aside in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older recovery copies are kept in %1 for a later start</source>
        <translation>
            <numerusform>%n older recovery copy is kept in %1 for a later start</numerusform>
            <numerusform>%n older recovery copies are kept in %1 for a later start</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::PackStatus</name>
    <message numerus="yes">
        <source>%Ln bytes, too large for a TI-83 Plus&apos;s free RAM</source>
        <translation>
            <numerusform>%Ln byte, too large for a TI-83 Plus&apos;s free RAM</numerusform>
            <numerusform>%Ln bytes, too large for a TI-83 Plus&apos;s free RAM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::frmMain</name>
    <message numerus="yes">
        <source>Pasted in place on %n levels</source>
        <translation>
            <numerusform>Pasted in place on %n level</numerusform>
            <numerusform>Pasted in place on %n levels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted the selected tiles on %n levels</source>
        <translation>
            <numerusform>Deleted the selected tiles on %n level</numerusform>
            <numerusform>Deleted the selected tiles on %n levels</numerusform>
        </translation>
    </message>
</context>
</TS>
