<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits level packs of Quilvo, a game for the TI-83 Plus.</source>
        <translation>Modifie les packs de niveaux de Quilvo, un jeu pour la TI-83 Plus.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1 : %2
Essayez « %1 --help » pour voir les options.
</translation>
    </message>
    <message>
        <source>A level pack to open: an .8xp file, its text form (.txt) or a Tiled map (.tmx).</source>
        <translation>Un pack de niveaux à ouvrir : un fichier .8xp, sa forme texte (.txt) ou une carte Tiled (.tmx).</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>quilvo-editor: cannot start the display platform “%1”; start it from a running desktop session.</source>
        <translation>quilvo-editor : impossible de démarrer la plateforme d’affichage « %1 » ; lancez-le depuis une session de bureau ouverte.</translation>
    </message>
    <message>
        <source>quilvo-editor: cannot connect to the X display “%1” named by DISPLAY; start it from a running desktop session.</source>
        <translation>quilvo-editor : impossible de se connecter à l’affichage X « %1 » indiqué par DISPLAY ; lancez-le depuis une session de bureau ouverte.</translation>
    </message>
    <message>
        <source>quilvo-editor: cannot connect to the Wayland display “%1” named by WAYLAND_DISPLAY; start it from a running desktop session.</source>
        <translation>quilvo-editor : impossible de se connecter à l’affichage Wayland « %1 » indiqué par WAYLAND_DISPLAY ; lancez-le depuis une session de bureau ouverte.</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>&amp;Fill</source>
        <translation>Rempl&amp;ir</translation>
    </message>
    <message>
        <source>Gives the clicked tile&apos;s region the other colour</source>
        <translation>Donne l’autre couleur à la zone de la tuile cliquée</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>Straight line from tile to tile; right button clears</source>
        <translation>Ligne droite de tuile en tuile ; le bouton droit efface</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>Outline from corner to corner; right button clears</source>
        <translation>Contour d’un coin à l’autre ; le bouton droit efface</translation>
    </message>
    <message>
        <source>Fille&amp;d Rectangle</source>
        <translation>Rectangle &amp;plein</translation>
    </message>
    <message>
        <source>Area from corner to corner; right button clears</source>
        <translation>Surface d’un coin à l’autre ; le bouton droit efface</translation>
    </message>
    <message>
        <source>&amp;Toggle Pen</source>
        <translation>Crayon &amp;bascule</translation>
    </message>
    <message>
        <source>Paints, or clears when the first tile is painted</source>
        <translation>Peint, ou efface si la première tuile est peinte</translation>
    </message>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Crayon</translation>
    </message>
    <message>
        <source>Paints; the right button clears</source>
        <translation>Peint ; le bouton droit efface</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Gomme</translation>
    </message>
    <message>
        <source>Clears, with either button</source>
        <translation>Efface, avec l’un ou l’autre bouton</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Drag selects; Shift adds, Ctrl takes away; drag the selection to move it</source>
        <translation>Glisser sélectionne ; Maj ajoute, Ctrl retire ; glisser la sélection la déplace</translation>
    </message>
    <message>
        <source>St&amp;amp</source>
        <translation>&amp;Tampon</translation>
    </message>
    <message>
        <source>Paints the copied tiles at each click and along a drag</source>
        <translation>Peint les tuiles copiées à chaque clic et le long d’un glissement</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>painted</source>
        <translation>peinte</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>PackCommand</name>
    <message>
        <source>Caption</source>
        <extracomment>The step that changes the pack&apos;s caption (its title, as the game shows it).</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Delete Level</source>
        <translation>Supprimer le niveau</translation>
    </message>
    <message>
        <source>Delete Levels</source>
        <translation>Supprimer les niveaux</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Duplicate Level</source>
        <translation>Dupliquer le niveau</translation>
    </message>
    <message>
        <source>Duplicate Levels</source>
        <translation>Dupliquer les niveaux</translation>
    </message>
    <message>
        <source>Paste Levels</source>
        <translation>Coller les niveaux</translation>
    </message>
    <message>
        <source>Paste as New Level</source>
        <translation>Coller comme nouveau niveau</translation>
    </message>
    <message>
        <source>Paste as New Levels</source>
        <translation>Coller comme nouveaux niveaux</translation>
    </message>
    <message>
        <source>Import Levels</source>
        <translation>Importer des niveaux</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Move Level Earlier</source>
        <translation>Avancer le niveau</translation>
    </message>
    <message>
        <source>Move Levels Earlier</source>
        <translation>Avancer les niveaux</translation>
    </message>
    <message>
        <source>Move Level Later</source>
        <translation>Reculer le niveau</translation>
    </message>
    <message>
        <source>Move Levels Later</source>
        <translation>Reculer les niveaux</translation>
    </message>
    <message>
        <source>Move Level</source>
        <translation>Déplacer le niveau</translation>
    </message>
    <message>
        <source>Move Levels</source>
        <translation>Déplacer les niveaux</translation>
    </message>
    <message>
        <source>Clear Level</source>
        <translation>Effacer le niveau</translation>
    </message>
    <message>
        <source>Invert Level</source>
        <translation>Inverser le niveau</translation>
    </message>
    <message>
        <source>Paste Level</source>
        <translation>Coller le niveau</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>Mirror Left to Right</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror Top to Bottom</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Rotate Half a Turn</source>
        <translation>Pivoter d’un demi-tour</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste in Place</source>
        <translation>Coller sur place</translation>
    </message>
    <message>
        <source>Shift Selection Up</source>
        <translation>Décaler la sélection vers le haut</translation>
    </message>
    <message>
        <source>Shift Selection Down</source>
        <translation>Décaler la sélection vers le bas</translation>
    </message>
    <message>
        <source>Shift Selection Left</source>
        <translation>Décaler la sélection vers la gauche</translation>
    </message>
    <message>
        <source>Shift Selection Right</source>
        <translation>Décaler la sélection vers la droite</translation>
    </message>
    <message>
        <source>Mirror Selection Left to Right</source>
        <translation>Miroir horizontal de la sélection</translation>
    </message>
    <message>
        <source>Mirror Selection Top to Bottom</source>
        <translation>Miroir vertical de la sélection</translation>
    </message>
    <message>
        <source>Rotate Selection Half a Turn</source>
        <translation>Pivoter la sélection d’un demi-tour</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tamponner</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export as PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Pixels per tile:</source>
        <extracomment>A tile: one square of a level&apos;s grid of 20 x 11, painted or blank.</extracomment>
        <translation>Pixels par tuile :</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Go to Level</source>
        <translation>Aller au niveau</translation>
    </message>
    <message>
        <source>Level (1–%1):</source>
        <translation>Niveau (1–%1) :</translation>
    </message>
    <message>
        <source>You cannot add any more levels to this set.</source>
        <translation>Vous ne pouvez plus ajouter de niveaux à ce pack.</translation>
    </message>
    <message>
        <source>About Quilvo Level Editor</source>
        <translation>À propos de Quilvo Level Editor</translation>
    </message>
    <message>
        <source>Paints the levels of Quilvo, a game for the TI-83 Plus graphing calculator, and saves them as program files (.8xp) for the calculator.</source>
        <translation>Peint les niveaux de Quilvo, un jeu pour la calculatrice graphique TI-83 Plus, et les enregistre en fichiers programme (.8xp) pour la calculatrice.</translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2.</source>
        <translation>Compilé avec Qt %1, fonctionne avec Qt %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot open the folder &quot;%1&quot; (%2).</source>
        <translation>Impossible d’ouvrir le dossier « %1 » (%2).</translation>
    </message>
    <message>
        <source>Cannot examine the folder &quot;%1&quot; (%2).</source>
        <translation>Impossible d’examiner le dossier « %1 » (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; belongs to another user, so no recovery copies are kept there.</source>
        <translation>Le dossier « %1 » appartient à un autre utilisateur : aucune copie de récupération n’y est conservée.</translation>
    </message>
    <message>
        <source>Other users may change the folder &quot;%1&quot;, so no recovery copies are kept there until it is yours alone (mode 0700).</source>
        <translation>D’autres utilisateurs peuvent modifier le dossier « %1 » : aucune copie de récupération n’y est conservée tant qu’il n’est pas à vous seul (mode 0700).</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot; (%2).</source>
        <translation>Impossible de créer le dossier « %1 » (%2).</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot; (%2).</source>
        <translation>Impossible de créer « %1 » (%2).</translation>
    </message>
    <message>
        <source>Cannot find a free name in &quot;%1&quot;.</source>
        <translation>Aucun nom libre trouvé dans « %1 ».</translation>
    </message>
    <message>
        <source>The pack is larger than a file can hold; shorten the caption.</source>
        <translation>Le pack est plus grand que ce qu’un fichier peut contenir ; raccourcissez le titre.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quilvo-editor: no graphical session found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>quilvo-editor : aucune session graphique trouvée (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; lancez-le depuis une session de bureau.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Only one file can be open at a time. Not opened: %1</source>
        <translation>Un seul fichier peut être ouvert à la fois. Non ouverts : %1</translation>
    </message>
    <message numerus="yes">
        <source>Only one file can be open at a time. Not opened: %1 and %Ln other files</source>
        <translation>
            <numerusform>Un seul fichier peut être ouvert à la fois. Non ouverts : %1 et %Ln autre fichier</numerusform>
            <numerusform>Un seul fichier peut être ouvert à la fois. Non ouverts : %1 et %Ln autres fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransformItems</name>
    <message>
        <source>&amp;Shift Up</source>
        <translation>Décaler vers le &amp;haut</translation>
    </message>
    <message>
        <source>Shift Do&amp;wn</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>Shift &amp;Left</source>
        <translation>Décaler vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Shift &amp;Right</source>
        <translation>Décaler vers la d&amp;roite</translation>
    </message>
    <message>
        <source>Mirror Le&amp;ft to Right</source>
        <translation>Miroir hori&amp;zontal</translation>
    </message>
    <message>
        <source>Mirror Top to &amp;Bottom</source>
        <translation>Miroir ver&amp;tical</translation>
    </message>
    <message>
        <source>Rotate &amp;Half a Turn</source>
        <translation>&amp;Pivoter d’un demi-tour</translation>
    </message>
    <message>
        <source>&amp;Shift Selection Up</source>
        <translation>Décaler la sélection vers le &amp;haut</translation>
    </message>
    <message>
        <source>Shift Selection Do&amp;wn</source>
        <translation>Décaler la sélection vers le &amp;bas</translation>
    </message>
    <message>
        <source>Shift Selection &amp;Left</source>
        <translation>Décaler la sélection vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Shift Selection &amp;Right</source>
        <translation>Décaler la sélection vers la d&amp;roite</translation>
    </message>
    <message>
        <source>Mirror Selection Le&amp;ft to Right</source>
        <translation>Miroir hori&amp;zontal de la sélection</translation>
    </message>
    <message>
        <source>Mirror Selection Top to &amp;Bottom</source>
        <translation>Miroir ver&amp;tical de la sélection</translation>
    </message>
    <message>
        <source>Rotate Selection &amp;Half a Turn</source>
        <translation>&amp;Pivoter la sélection d’un demi-tour</translation>
    </message>
</context>
<context>
    <name>quilvo::CaptionBox</name>
    <message>
        <source>“%1” cannot be stored in a level pack</source>
        <translation>« %1 » ne peut pas être enregistré dans un pack de niveaux</translation>
    </message>
    <message numerus="yes">
        <source>A caption holds at most %Ln characters; the rest was left out</source>
        <translation>
            <numerusform>Un titre contient au plus %Ln caractère ; le reste a été omis</numerusform>
            <numerusform>Un titre contient au plus %Ln caractères ; le reste a été omis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::FileFlow</name>
    <message>
        <source>Level packs (%1)</source>
        <extracomment>A level pack: the file of up to 256 levels and a caption, as the calculator loads it.</extracomment>
        <translation>Packs de niveaux (%1)</translation>
    </message>
    <message>
        <source>Save changes to this level pack before closing?</source>
        <translation>Enregistrer les modifications de ce pack de niveaux avant de fermer ?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before starting a new pack?</source>
        <translation>Enregistrer les modifications de ce pack de niveaux avant de commencer un nouveau pack ?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before opening another file?</source>
        <translation>Enregistrer les modifications de ce pack de niveaux avant d’ouvrir un autre fichier ?</translation>
    </message>
    <message>
        <source>Save changes to this level pack before recovering other changes?</source>
        <translation>Enregistrer les modifications de ce pack de niveaux avant de récupérer d’autres modifications ?</translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Save changes to %1 before starting a new pack?</source>
        <translation>Enregistrer les modifications de %1 avant de commencer un nouveau pack ?</translation>
    </message>
    <message>
        <source>Save changes to %1 before opening another file?</source>
        <translation>Enregistrer les modifications de %1 avant d’ouvrir un autre fichier ?</translation>
    </message>
    <message>
        <source>Save changes to %1 before recovering other changes?</source>
        <translation>Enregistrer les modifications de %1 avant de récupérer d’autres modifications ?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here. Replace it with this pack?</source>
        <translation>%1 a été modifié par un autre programme depuis qu’il a été ouvert ou enregistré ici. Le remplacer par ce pack ?</translation>
    </message>
    <message>
        <source>%1 was saved</source>
        <translation>%1 a été enregistré</translation>
    </message>
    <message>
        <source>PNG pictures (*%1)</source>
        <translation>Images PNG (*%1)</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>L’image a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>%1 is not a level pack: %2.</source>
        <translation>%1 n’est pas un pack de niveaux : %2.</translation>
    </message>
    <message>
        <source>Error in file</source>
        <translation>Erreur dans le fichier</translation>
    </message>
    <message>
        <source>Invalid File! Please only open Quilvo level files.</source>
        <translation>Fichier non valide ! Veuillez n’ouvrir que des fichiers de niveaux Quilvo.</translation>
    </message>
    <message>
        <source>A recovery copy that could not be read was set aside as %1</source>
        <translation>Une copie de récupération illisible a été mise de côté sous %1</translation>
    </message>
    <message numerus="yes">
        <source>%n recovery copies that could not be read were set aside in %1</source>
        <translation>
            <numerusform>%n copie de récupération illisible a été mise de côté dans %1</numerusform>
            <numerusform>%n copies de récupération illisibles ont été mises de côté dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older recovery copies are kept in %1 for a later start</source>
        <translation>
            <numerusform>%n copie de récupération plus ancienne est gardée dans %1 pour un prochain démarrage</numerusform>
            <numerusform>%n copies de récupération plus anciennes sont gardées dans %1 pour un prochain démarrage</numerusform>
        </translation>
    </message>
    <message>
        <source>Recover the unsaved changes to a new level pack from %1?</source>
        <translation>Récupérer les modifications non enregistrées d’un nouveau pack de niveaux, de %1 ?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1, de %2 ?</translation>
    </message>
    <message>
        <source>%1 was deleted or moved away by another program. The pack stays open here; Save writes the file again.</source>
        <translation>%1 a été supprimé ou déplacé par un autre programme. Le pack reste ouvert ici ; Enregistrer réécrit le fichier.</translation>
    </message>
    <message>
        <source>%1 was reloaded: another program changed it</source>
        <translation>%1 a été rechargé : un autre programme l’a modifié</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it? Reloading discards the unsaved changes made here.</source>
        <translation>%1 a été modifié par un autre programme. Le recharger ? Recharger abandonne les modifications non enregistrées faites ici.</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be kept safe from a crash: %1 The editor keeps trying; saving the pack keeps them.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être protégées d’un plantage : %1 L’éditeur continue d’essayer ; enregistrer le pack les conserve.</translation>
    </message>
    <message>
        <source>%1 was saved, but the calculator file beside it was not: %2</source>
        <translation>%1 a été enregistré, mais pas le fichier calculatrice à côté : %2</translation>
    </message>
    <message>
        <source>%1 and %2 were saved</source>
        <translation>%1 et %2 ont été enregistrés</translation>
    </message>
    <message>
        <source>Tiled maps (*%1)</source>
        <translation>Cartes Tiled (*%1)</translation>
    </message>
    <message>
        <source>Calculator files (*%1)</source>
        <translation>Fichiers calculatrice (*%1)</translation>
    </message>
    <message>
        <source>The Tiled map was saved as %1</source>
        <translation>La carte Tiled a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>The calculator file was saved as %1</source>
        <translation>Le fichier calculatrice a été enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>quilvo::LevelScroller</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>quilvo::LevelThumbnails</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>quilvo::PackFiles</name>
    <message>
        <source>Cannot export to %1: it is the level pack&apos;s own file. Choose another name for the picture.</source>
        <translation>Impossible d’exporter vers %1 : c’est le fichier même du pack de niveaux. Choisissez un autre nom pour l’image.</translation>
    </message>
    <message>
        <source>Cannot export to %1: it is the level pack&apos;s own file, which Save writes.</source>
        <translation>Impossible d’exporter vers %1 : c’est le fichier même du pack de niveaux, qu’écrit « Enregistrer ».</translation>
    </message>
</context>
<context>
    <name>quilvo::PackStatus</name>
    <message>
        <source>Level %1 of %2</source>
        <translation>Niveau %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes, too large for a TI-83 Plus&apos;s free RAM</source>
        <translation>
            <numerusform>%Ln octet, trop pour la RAM libre d’une TI-83 Plus</numerusform>
            <numerusform>%Ln octets, trop pour la RAM libre d’une TI-83 Plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilvo::RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>quilvo::frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Level as PNG…</source>
        <translation>&amp;Niveau en PNG…</translation>
    </message>
    <message>
        <source>&amp;Pack as PNG…</source>
        <translation>&amp;Pack en PNG…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Go to Level…</source>
        <translation>Aller au &amp;niveau…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About Quilvo Level Editor</source>
        <translation>À &amp;propos de Quilvo Level Editor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Caption</source>
        <extracomment>The caption: the pack&apos;s title, as the game shows it.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Ajouter un niveau</translation>
    </message>
    <message>
        <source>&amp;Delete Level</source>
        <translation>&amp;Supprimer le niveau</translation>
    </message>
    <message>
        <source>D&amp;uplicate Level</source>
        <translation>&amp;Dupliquer le niveau</translation>
    </message>
    <message>
        <source>Move Level &amp;Earlier</source>
        <translation>A&amp;vancer le niveau</translation>
    </message>
    <message>
        <source>Move Level La&amp;ter</source>
        <translation>Re&amp;culer le niveau</translation>
    </message>
    <message>
        <source>&amp;Clear Level</source>
        <translation>&amp;Effacer le niveau</translation>
    </message>
    <message>
        <source>&amp;Invert Level</source>
        <translation>&amp;Inverser le niveau</translation>
    </message>
    <message>
        <source>C&amp;opy Level</source>
        <translation>C&amp;opier le niveau</translation>
    </message>
    <message>
        <source>&amp;Paste Level</source>
        <translation>Co&amp;ller le niveau</translation>
    </message>
    <message>
        <source>Paste as &amp;New Levels</source>
        <translation>Coller comme &amp;nouveaux niveaux</translation>
    </message>
    <message>
        <source>I&amp;mport Levels…</source>
        <translation>I&amp;mporter des niveaux…</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>First Level</source>
        <translation>Premier niveau</translation>
    </message>
    <message>
        <source>Last Level</source>
        <translation>Dernier niveau</translation>
    </message>
    <message>
        <source>&amp;Delete Levels</source>
        <translation>&amp;Supprimer les niveaux</translation>
    </message>
    <message>
        <source>D&amp;uplicate Levels</source>
        <translation>&amp;Dupliquer les niveaux</translation>
    </message>
    <message>
        <source>C&amp;opy Levels</source>
        <translation>C&amp;opier les niveaux</translation>
    </message>
    <message>
        <source>Move Levels &amp;Earlier</source>
        <translation>A&amp;vancer les niveaux</translation>
    </message>
    <message>
        <source>Move Levels La&amp;ter</source>
        <translation>Re&amp;culer les niveaux</translation>
    </message>
    <message>
        <source>You cannot delete the last level in this set.</source>
        <translation>Vous ne pouvez pas supprimer le dernier niveau de ce pack.</translation>
    </message>
    <message>
        <source>The clipboard holds no level. %1</source>
        <translation>Le presse-papiers ne contient aucun niveau. %1</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Level grid</source>
        <translation>Grille du niveau</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Zone suivante</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Zone précédente</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Level O&amp;verview</source>
        <translation>&amp;Vue d’ensemble des niveaux</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Adapter à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step&apos;s name, as in &quot;&amp;Undo Paint&quot;.</extracomment>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>the selected tiles</comment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>The clipboard holds no tiles to paste</source>
        <translation>Le presse-papiers ne contient aucune tuile à coller</translation>
    </message>
    <message numerus="yes">
        <source>Pasted in place on %n levels</source>
        <translation>
            <numerusform>Collé sur place dans %n niveau</numerusform>
            <numerusform>Collé sur place dans %n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Paste &amp;in Place</source>
        <translation>Coller sur &amp;place</translation>
    </message>
    <message>
        <source>Click where the tiles go, or press Escape</source>
        <translation>Cliquez là où vont les tuiles, ou appuyez sur Échap</translation>
    </message>
    <message>
        <source>Paint &amp;Blank Tiles Too</source>
        <translation>Peindre aussi les tuiles &amp;vides</translation>
    </message>
    <message numerus="yes">
        <source>Deleted the selected tiles on %n levels</source>
        <translation>
            <numerusform>Tuiles sélectionnées supprimées dans %n niveau</numerusform>
            <numerusform>Tuiles sélectionnées supprimées dans %n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Also Save &amp;Calculator File</source>
        <translation>Enregistrer aussi le fichier &amp;calculatrice</translation>
    </message>
    <message>
        <source>Each save of this text pack also writes the .8xp file of the same name beside it</source>
        <translation>Chaque enregistrement de ce pack texte écrit aussi le fichier .8xp du même nom à côté</translation>
    </message>
    <message>
        <source>Pack as &amp;Tiled Map…</source>
        <translation>Pack en carte &amp;Tiled…</translation>
    </message>
    <message>
        <source>&amp;Calculator File…</source>
        <translation>Fichier &amp;calculatrice…</translation>
    </message>
</context>
</TS>
