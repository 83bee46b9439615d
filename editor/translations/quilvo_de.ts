<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits level packs of Quilvo, a game for the TI-83 Plus.</source>
        <translation>Bearbeitet Levelpakete von Quilvo, einem Spiel für den TI-83 Plus.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
»%1 --help« zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>A level pack to open: an .8xp file, its text form (.txt) or a Tiled map (.tmx).</source>
        <translation>Ein zu öffnendes Levelpaket: eine .8xp-Datei, ihre Textform (.txt) oder eine Tiled-Karte (.tmx).</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>quilvo-editor: cannot start the display platform “%1”; start it from a running desktop session.</source>
        <translation>quilvo-editor: Die Anzeigeplattform „%1“ kann nicht gestartet werden; starten Sie das Programm aus einer laufenden Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>quilvo-editor: cannot connect to the X display “%1” named by DISPLAY; start it from a running desktop session.</source>
        <translation>quilvo-editor: Keine Verbindung zur X-Anzeige „%1“ aus DISPLAY; starten Sie das Programm aus einer laufenden Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>quilvo-editor: cannot connect to the Wayland display “%1” named by WAYLAND_DISPLAY; start it from a running desktop session.</source>
        <translation>quilvo-editor: Keine Verbindung zur Wayland-Anzeige „%1“ aus WAYLAND_DISPLAY; starten Sie das Programm aus einer laufenden Desktop-Sitzung.</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Gives the clicked tile&apos;s region the other colour</source>
        <translation>Gibt der Fläche der angeklickten Kachel die andere Farbe</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Straight line from tile to tile; right button clears</source>
        <translation>Gerade Linie von Kachel zu Kachel; rechte Taste leert</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>Re&amp;chteck</translation>
    </message>
    <message>
        <source>Outline from corner to corner; right button clears</source>
        <translation>Umriss von Ecke zu Ecke; rechte Taste leert</translation>
    </message>
    <message>
        <source>Fille&amp;d Rectangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Area from corner to corner; right button clears</source>
        <translation>Fläche von Ecke zu Ecke; rechte Taste leert</translation>
    </message>
    <message>
        <source>&amp;Toggle Pen</source>
        <translation>&amp;Wechselstift</translation>
    </message>
    <message>
        <source>Paints, or clears when the first tile is painted</source>
        <translation>Malt, oder leert, wenn die erste Kachel gefüllt ist</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <source>Paints; the right button clears</source>
        <translation>Malt; die rechte Taste leert</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Radierer</translation>
    </message>
    <message>
        <source>Clears, with either button</source>
        <translation>Leert, mit beiden Tasten</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>Drag selects; Shift adds, Ctrl takes away; drag the selection to move it</source>
        <translation>Ziehen wählt aus; Umschalt fügt hinzu, Strg nimmt weg; die Auswahl ziehen verschiebt sie</translation>
    </message>
    <message>
        <source>St&amp;amp</source>
        <translation>Ste&amp;mpel</translation>
    </message>
    <message>
        <source>Paints the copied tiles at each click and along a drag</source>
        <translation>Malt die kopierten Kacheln bei jedem Klick und entlang eines Zugs</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>painted</source>
        <translation>gefüllt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>Caption</source>
        <extracomment>The step that changes the pack&apos;s caption (its title, as the game shows it).</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <translation>Level löschen</translation>
    </message>
    <message>
        <source>Delete Levels</source>
        <translation>Levels löschen</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Level</source>
        <translation>Level duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Levels</source>
        <translation>Levels duplizieren</translation>
    </message>
    <message>
        <source>Paste Levels</source>
        <translation>Levels einfügen</translation>
    </message>
    <message>
        <source>Paste as New Level</source>
        <translation>Als neues Level einfügen</translation>
    </message>
    <message>
        <source>Paste as New Levels</source>
        <translation>Als neue Levels einfügen</translation>
    </message>
    <message>
        <source>Import Levels</source>
        <translation>Levels importieren</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Move Level Earlier</source>
        <translation>Level nach vorne</translation>
    </message>
    <message>
        <source>Move Levels Earlier</source>
        <translation>Levels nach vorne</translation>
    </message>
    <message>
        <source>Move Level Later</source>
        <translation>Level nach hinten</translation>
    </message>
    <message>
        <source>Move Levels Later</source>
        <translation>Levels nach hinten</translation>
    </message>
    <message>
        <source>Move Level</source>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <source>Move Levels</source>
        <translation>Levels verschieben</translation>
    </message>
    <message>
        <source>Clear Level</source>
        <translation>Level leeren</translation>
    </message>
    <message>
        <source>Invert Level</source>
        <translation>Level invertieren</translation>
    </message>
    <message>
        <source>Paste Level</source>
        <translation>Level einfügen</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Mirror Left to Right</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top to Bottom</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate Half a Turn</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>An gleicher Stelle einfügen</translation>
    </message>
    <message>
        <source>Shift Selection Up</source>
        <translation>Auswahl nach oben schieben</translation>
    </message>
    <message>
        <source>Shift Selection Down</source>
        <translation>Auswahl nach unten schieben</translation>
    </message>
    <message>
        <source>Shift Selection Left</source>
        <translation>Auswahl nach links schieben</translation>
    </message>
    <message>
        <source>Shift Selection Right</source>
        <translation>Auswahl nach rechts schieben</translation>
    </message>
    <message>
        <source>Mirror Selection Left to Right</source>
        <translation>Auswahl horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Selection Top to Bottom</source>
        <translation>Auswahl vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate Selection Half a Turn</source>
        <translation>Auswahl um 180° drehen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempeln</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>Pixels per tile:</source>
        <extracomment>A tile: one square of a level&apos;s grid of 20 x 11, painted or blank.</extracomment>
        <translation>Pixel je Kachel:</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Go to Level</source>
        <translation>Gehe zu Level</translation>
    </message>
    <message>
        <source>Level (1–%1):</source>
        <translation>Level (1–%1):</translation>
    </message>
    <message>
        <source>You cannot add any more levels to this set.</source>
        <translation>Diesem Paket können keine weiteren Levels hinzugefügt werden.</translation>
    </message>
    <message>
        <source>About Quilvo Level Editor</source>
        <translation>Über Quilvo Level Editor</translation>
    </message>
    <message>
        <source>Paints the levels of Quilvo, a game for the TI-83 Plus graphing calculator, and saves them as program files (.8xp) for the calculator.</source>
        <translation>Malt die Levels von Quilvo, einem Spiel für den Grafikrechner TI-83 Plus, und speichert sie als Programmdateien (.8xp) für den Rechner.</translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2.</source>
        <translation>Erstellt mit Qt %1, läuft mit Qt %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot; (%2).</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Cannot examine the folder &quot;%1&quot; (%2).</source>
        <translation>Der Ordner „%1“ kann nicht geprüft werden (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to another user, so no recovery copies are kept there.</source>
        <translation>Der Ordner „%1“ gehört einem anderen Benutzer, daher werden dort keine Wiederherstellungskopien abgelegt.</translation>
    </message>
    <message>
        <source>Other users may change the folder &quot;%1&quot;, so no recovery copies are kept there until it is yours alone (mode 0700).</source>
        <translation>Andere Benutzer dürfen den Ordner „%1“ ändern, daher werden dort keine Wiederherstellungskopien abgelegt, bis er nur Ihnen gehört (Modus 0700).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; (%2).</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot; (%2).</source>
        <translation>„%1“ kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Cannot find a free name in &quot;%1&quot;.</source>
        <translation>In „%1“ ist kein freier Name zu finden.</translation>
    </message>
    <message>
        <source>The pack is larger than a file can hold; shorten the caption.</source>
        <translation>Das Paket ist größer, als eine Datei fassen kann; kürzen Sie den Titel.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quilvo-editor: no graphical session found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>quilvo-editor: Keine grafische Sitzung gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie das Programm aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only one file can be open at a time. Not opened: %1</source>
        <translation>Es kann nur eine Datei zugleich geöffnet sein. Nicht geöffnet: %1</translation>
    </message>
    <message numerus="yes">
        <source>Only one file can be open at a time. Not opened: %1 and %Ln other files</source>
        <translation>
            <numerusform>Es kann nur eine Datei zugleich geöffnet sein. Nicht geöffnet: %1 und %Ln weitere Datei</numerusform>
            <numerusform>Es kann nur eine Datei zugleich geöffnet sein. Nicht geöffnet: %1 und %Ln weitere Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformItems</name>
    <message>
        <source>&amp;Shift Up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift Do&amp;wn</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Left</source>
        <translation>Nach link&amp;s schieben</translation>
    </message>
    <message>
        <source>Shift &amp;Right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Mirror Le&amp;ft to Right</source>
        <translation>Hori&amp;zontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top to &amp;Bottom</source>
        <translation>Vertik&amp;al spiegeln</translation>
    </message>
    <message>
        <source>Rotate &amp;Half a Turn</source>
        <translation>Um 180° &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Shift Selection Up</source>
        <translation>Auswahl nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift Selection Do&amp;wn</source>
        <translation>Auswahl nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Shift Selection &amp;Left</source>
        <translation>Auswahl nach link&amp;s schieben</translation>
    </message>
    <message>
        <source>Shift Selection &amp;Right</source>
        <translation>Auswahl nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Mirror Selection Le&amp;ft to Right</source>
        <translation>Auswahl hori&amp;zontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Selection Top to &amp;Bottom</source>
        <translation>Auswahl vertik&amp;al spiegeln</translation>
    </message>
    <message>
        <source>Rotate Selection &amp;Half a Turn</source>
        <translation>Auswahl um 180° &amp;drehen</translation>
    </message>
</context>
<context>
    <name>quilvo::CaptionBox</name>
    <message>
        <source>“%1” cannot be stored in a level pack</source>
        <translation>„%1“ kann nicht in einem Levelpaket gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <source>A caption holds at most %Ln characters; the rest was left out</source>
        <translation>
            <numerusform>Ein Titel fasst höchstens %Ln Zeichen; der Rest wurde weggelassen</numerusform>
            <numerusform>Ein Titel fasst höchstens %Ln Zeichen; der Rest wurde weggelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::FileFlow</name>
    <message>
        <source>Level packs (%1)</source>
        <extracomment>A level pack: the file of up to 256 levels and a caption, as the calculator loads it.</extracomment>
        <translation>Levelpakete (%1)</translation>
    </message>
    <message>
        <source>Save changes to this level pack before closing?</source>
        <translation>Änderungen an diesem Levelpaket vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before starting a new pack?</source>
        <translation>Änderungen an diesem Levelpaket speichern, bevor ein neues Paket beginnt?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before opening another file?</source>
        <translation>Änderungen an diesem Levelpaket speichern, bevor eine andere Datei geöffnet wird?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before recovering other changes?</source>
        <translation>Änderungen an diesem Levelpaket speichern, bevor andere Änderungen wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to %1 before starting a new pack?</source>
        <translation>Änderungen an %1 speichern, bevor ein neues Paket beginnt?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening another file?</source>
        <translation>Änderungen an %1 speichern, bevor eine andere Datei geöffnet wird?</translation>
    </message>
    <message>
        <source>Save changes to %1 before recovering other changes?</source>
        <translation>Änderungen an %1 speichern, bevor andere Änderungen wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here. Replace it with this pack?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde. Durch dieses Paket ersetzen?</translation>
    </message>
    <message>
        <source>%1 was saved</source>
        <translation>%1 wurde gespeichert</translation>
    </message>
    <message>
        <source>PNG pictures (*%1)</source>
        <translation>PNG-Bilder (*%1)</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Das Bild wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a level pack: %2.</source>
        <translation>%1 ist kein Levelpaket: %2.</translation>
    </message>
    <message>
        <source>Error in file</source>
        <translation>Fehler in der Datei</translation>
    </message>
    <message>
        <source>Invalid File! Please only open Quilvo level files.</source>
        <translation>Ungültige Datei! Bitte nur Quilvo-Leveldateien öffnen.</translation>
    </message>
    <message>
        <source>A recovery copy that could not be read was set aside as %1</source>
        <translation>Eine unlesbare Wiederherstellungskopie wurde als %1 beiseitegelegt</translation>
    </message>
    <message numerus="yes">
        <source>%n recovery copies that could not be read were set aside in %1</source>
        <translation>
            <numerusform>%n unlesbare Wiederherstellungskopie wurde in %1 beiseitegelegt</numerusform>
            <numerusform>%n unlesbare Wiederherstellungskopien wurden in %1 beiseitegelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older recovery copies are kept in %1 for a later start</source>
        <translation>
            <numerusform>%n ältere Wiederherstellungskopie bleibt für einen späteren Start in %1</numerusform>
            <numerusform>%n ältere Wiederherstellungskopien bleiben für einen späteren Start in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the unsaved changes to a new level pack from %1?</source>
        <translation>Die nicht gespeicherten Änderungen an einem neuen Levelpaket von %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 von %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away by another program. The pack stays open here; Save writes the file again.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben. Das Paket bleibt hier geöffnet; Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>%1 was reloaded: another program changed it</source>
        <translation>%1 wurde neu geladen: ein anderes Programm hat die Datei geändert</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Reloading discards the unsaved changes made here.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden? Dabei gehen die hier nicht gespeicherten Änderungen verloren.</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be kept safe from a crash: %1 The editor keeps trying; saving the pack keeps them.</source>
        <translation>Die nicht gespeicherten Änderungen können nicht gegen einen Absturz gesichert werden: %1 Der Editor versucht es weiter; Speichern des Pakets bewahrt sie.</translation>
    </message>
    <message>
        <source>%1 was saved, but the calculator file beside it was not: %2</source>
        <translation>%1 wurde gespeichert, die Rechnerdatei daneben aber nicht: %2</translation>
    </message>
    <message>
        <source>%1 and %2 were saved</source>
        <translation>%1 und %2 wurden gespeichert</translation>
    </message>
    <message>
        <source>Tiled maps (*%1)</source>
        <translation>Tiled-Karten (*%1)</translation>
    </message>
    <message>
        <source>Calculator files (*%1)</source>
        <translation>Rechnerdateien (*%1)</translation>
    </message>
    <message>
        <source>The Tiled map was saved as %1</source>
        <translation>Die Tiled-Karte wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>The calculator file was saved as %1</source>
        <translation>Die Rechnerdatei wurde als %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>quilvo::LevelScroller</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>quilvo::LevelThumbnails</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>quilvo::PackFiles</name>
    <message>
        <source>Cannot export to %1: it is the level pack&apos;s own file. Choose another name for the picture.</source>
        <translation>Export nach %1 nicht möglich: Das ist die Datei des Levelpakets selbst. Wählen Sie einen anderen Namen für das Bild.</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is the level pack&apos;s own file, which Save writes.</source>
        <translation>Export nach %1 nicht möglich: Das ist die eigene Datei des Levelpakets, die „Speichern“ schreibt.</translation>
    </message>
</context>
<context>
    <name>quilvo::PackStatus</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Level %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes, too large for a TI-83 Plus&apos;s free RAM</source>
        <translation>
            <numerusform>%Ln Byte, zu groß für den freien RAM eines TI-83 Plus</numerusform>
            <numerusform>%Ln Bytes, zu groß für den freien RAM eines TI-83 Plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>quilvo::frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Level as PNG…</source>
        <translation>&amp;Level als PNG…</translation>
    </message>
    <message>
        <source>&amp;Pack as PNG…</source>
        <translation>Level&amp;paket als PNG…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Go to Level…</source>
        <translation>&amp;Gehe zu Level…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quilvo Level Editor</source>
        <translation>Ü&amp;ber Quilvo Level Editor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>Caption</source>
        <extracomment>The caption: the pack&apos;s title, as the game shows it.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Level &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <translation>Level &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;uplicate Level</source>
        <translation>Level du&amp;plizieren</translation>
    </message>
    <message>
        <source>Move Level &amp;Earlier</source>
        <translation>Level nach &amp;vorne</translation>
    </message>
    <message>
        <source>Move Level La&amp;ter</source>
        <translation>Level nach hin&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Clear Level</source>
        <translation>Level l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Invert Level</source>
        <translation>Level &amp;invertieren</translation>
    </message>
    <message>
        <source>C&amp;opy Level</source>
        <translation>Level &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Level</source>
        <translation>Level ein&amp;fügen</translation>
    </message>
    <message>
        <source>Paste as &amp;New Levels</source>
        <translation>Als &amp;neue Levels einfügen</translation>
    </message>
    <message>
        <source>I&amp;mport Levels…</source>
        <translation>Levels i&amp;mportieren…</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Voriges Level</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächstes Level</translation>
    </message>
    <message>
        <source>First Level</source>
        <translation>Erstes Level</translation>
    </message>
    <message>
        <source>Last Level</source>
        <translation>Letztes Level</translation>
    </message>
    <message>
        <source>&amp;Delete Levels</source>
        <translation>Levels &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;uplicate Levels</source>
        <translation>Levels du&amp;plizieren</translation>
    </message>
    <message>
        <source>C&amp;opy Levels</source>
        <translation>Levels &amp;kopieren</translation>
    </message>
    <message>
        <source>Move Levels &amp;Earlier</source>
        <translation>Levels nach &amp;vorne</translation>
    </message>
    <message>
        <source>Move Levels La&amp;ter</source>
        <translation>Levels nach hin&amp;ten</translation>
    </message>
    <message>
        <source>You cannot delete the last level in this set.</source>
        <translation>Das letzte Level dieses Pakets kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The clipboard holds no level. %1</source>
        <translation>Die Zwischenablage enthält kein Level. %1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Levelraster</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Voriger Bereich</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Level O&amp;verview</source>
        <translation>&amp;Level-Übersicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as in &quot;&amp;Undo Paint&quot;.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>the selected tiles</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>The clipboard holds no tiles to paste</source>
        <translation>Die Zwischenablage enthält keine Kacheln zum Einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Pasted in place on %n levels</source>
        <translation>
            <numerusform>An gleicher Stelle in %n Level eingefügt</numerusform>
            <numerusform>An gleicher Stelle in %n Levels eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>An gleicher Stelle ein&amp;fügen</translation>
    </message>
    <message>
        <source>Click where the tiles go, or press Escape</source>
        <translation>Klicken Sie, wohin die Kacheln sollen, oder drücken Sie Esc</translation>
    </message>
    <message>
        <source>Paint &amp;Blank Tiles Too</source>
        <translation>Leere &amp;Kacheln mitmalen</translation>
    </message>
    <message numerus="yes">
        <source>Deleted the selected tiles on %n levels</source>
        <translation>
            <numerusform>Die ausgewählten Kacheln in %n Level gelöscht</numerusform>
            <numerusform>Die ausgewählten Kacheln in %n Levels gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Also Save &amp;Calculator File</source>
        <translation>Auch &amp;Rechnerdatei speichern</translation>
    </message>
    <message>
        <source>Each save of this text pack also writes the .8xp file of the same name beside it</source>
        <translation>Jedes Speichern dieses Textpakets schreibt auch die gleichnamige .8xp-Datei daneben</translation>
    </message>
    <message>
        <source>Pack as &amp;Tiled Map…</source>
        <translation>Paket als &amp;Tiled-Karte…</translation>
    </message>
    <message>
        <source>&amp;Calculator File…</source>
        <translation>&amp;Rechnerdatei…</translation>
    </message>
</context>
</TS>
