<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Split the view along the first diagonal</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Split the view along the second diagonal</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Show the images side by side</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Choose how brightness is shown</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Set the brightness thresholds</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Show or hide the brightness view</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Show the images one above the other</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close without applying the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close without cropping the series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop every image of the series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Restore the full image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the cropped image</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Text input</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Background behind the text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Place the text at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Place the text at the top</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Subtitle shown on the image</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the cropped image</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Exposure series analysis: remove all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Exposure series analysis: close</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Exposure series analysis: deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Exposure series analysis: deactivate exposure problems</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Optimising exposure series</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Aligning images</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Aligning image details</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Aligning micro details</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Aligning rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Aligning shift</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Aligning zoom</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosting</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating exposure series preview</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weighting maps</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Merging exposure series</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight based</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghosting areas</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Match brightness</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Helligkeitsangleich nicht verfügbar, die Textur wird ohne ihn erzeugt</source>
        <translation>Brightness matching is not available, the texture is created without it</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In which image format do you want to create the image sequence?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>Matches the brightness of the images to each other before they are combined.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>For images with fine structures such as foliage or grass.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>For images with coarse structures such as walls or rocks.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>For images with very fine structures such as sand or fabric.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content based</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>Radial edge matching</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>Stencil copy edge matching</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>Symmetric edge matching</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Master image is being restored</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Do you want to load the image sequence created from the video right away?</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Do you want to use the last settings of the stacking module again?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Do you want a sharpness check to be calculated?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>The project could not be loaded</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load reduced image sequence?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be matched automatically?</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Stencil copy</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Texturdatei konnte nicht geschrieben werden</source>
        <translation>Texture file could not be written</translation>
    </message>
    <message>
        <source>Texturdatenbank konnte nicht eingeladen werden</source>
        <translation>Texture database could not be loaded</translation>
    </message>
    <message>
        <source>Texturdatenbank konnte nicht gespeichert werden</source>
        <translation>Texture database could not be saved</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Some frames of the video could not be converted. The sequence may be incomplete.</translation>
    </message>
    <message>
        <source>Video konnte nicht umgewandelt werden</source>
        <translation>Video could not be converted</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>What kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>What kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance check?</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Which sharpness limit do you want to set?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the created exposure series have?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method of automatic edge matching should be applied?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Do you want to open the image preparation?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused images found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>do not match</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryShowAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryShowNone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryShowSingle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the geometry window</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Remove all geometries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry painter</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all geometries?</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Add gradient</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>An unexpected error has occurred. Code: %1</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0030</source>
        <translation>An unexpected error has occurred. Code: 0030</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0101</source>
        <translation>An unexpected error has occurred. Code: 0101</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0130</source>
        <translation>An unexpected error has occurred. Code: 0130</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0201</source>
        <translation>An unexpected error has occurred. Code: 0201</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0230</source>
        <translation>An unexpected error has occurred. Code: 0230</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0330</source>
        <translation>An unexpected error has occurred. Code: 0330</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>The chosen video format will lead to a large video file. Do you really want to continue?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Processing video file</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Processing video file (audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Processing video file (converting)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Processing video file (finishing)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Processing video file (video)</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the video processing?</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Video processing</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all settings be reset to their defaults?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Enlarge the corrected image so no empty edges remain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treat the image as a 360-degree panorama</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour error correction</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; lights</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer (hue, saturation, lightness)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer (red, green, blue)</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1/%1 sec</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Shooting data</translation>
    </message>
    <message>
        <source>ISO %1</source>
        <translation>ISO %1</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Apply the RAW settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Close the RAW development</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Should the profile be saved?</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the profile?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Should the settings be reset to the saved values?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Should the settings be saved?</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Add a user profile from the current settings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>List of profiles</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Reset the settings to the saved profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choose the profile automatically</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show the settings of category %1</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all settings</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction blue</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction green</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction red</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/red</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/blue</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/green</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Makes bright colours shine without overexposing them</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Brightens dark areas and darkens bright areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Exposure correction in EV steps</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Fine exposure correction</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Overall brightness of the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Contrast of the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Brightness of the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Brings clipped highlights back into range</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Brightness of the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Brings clipped shadows back into range</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Sets the darkest tone of the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Gentle contrast that protects shadows and highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Sets the brightest tone of the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Local contrast of medium structures</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Clarity in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Clarity in the midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Clarity in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Contrast of the finest structures</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Micro details in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Micro details in the midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Micro details in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Softens fine details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Removes stripes of sensor banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Strength of the noise reduction</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Reduces colour noise</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Reduces large blotches of colour noise</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths flat areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Removes hot pixels of the sensor</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Quality of the noise reduction</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Shifts the colours between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Shifts the colours between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Shifts the colours between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Colour balance of the dark tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Dark tones between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Dark tones between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Dark tones between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Colour balance of the bright tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Bright tones between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Bright tones between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Bright tones between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Removes coloured fringes at edges</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects blue diffraction fringes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects green diffraction fringes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects red diffraction fringes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleaches the colours</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Strengthens weak colours more than strong ones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Rotates all hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Gamma of the blue channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Gamma of the green channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Gamma of the red channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Luminosity of the colours</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Colour saturation in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Softens the colours towards pastel tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Colour saturation in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Adjusts the yellow tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Adjusts the green tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Adjusts the sky blue tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Adjusts the royal blue tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Adjusts the magenta tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Adjusts the orange tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Adjusts the red tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Adjusts the violet tones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Changes the aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Tilts the image horizontally</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects barrel and pincushion distortion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Corrects darkened image corners</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the image horizontally</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the image vertically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrects horizontal converging lines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrects vertical converging lines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the image left or right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the image up or down</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Tilts the image vertically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Colour temperature of the light</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Colour of the light</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D %1</source>
        <translation>3D %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Automatisches Seitenverhältnis</source>
        <translation>Automatic aspect ratio</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Bildmontage</source>
        <translation>Photo montage</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Details verringern</source>
        <translation>Reduce details</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Effektmischung</source>
        <translation>Effect blend</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Colourise</translation>
    </message>
    <message>
        <source>Einfärben %1</source>
        <translation>Colourise %1</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Colour filter %1</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Increase colour intensity</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Reduce colour intensity</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Colour shift</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>Haut glätten</source>
        <translation>Smooth skin</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Increase contrast</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Reduce contrast</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to start</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to end</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>SP_KontextMenu_First</source>
        <translation>Move to first place</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Last</source>
        <translation>Move to last place</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Schnittmenge</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Horizontal scaling</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Vertical scaling</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Should the mask be deleted together with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the settings of this section?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Subtrahieren</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Hide mask</translation>
    </message>
    <message>
        <source>Maske voll deckend</source>
        <translation>Mask fully opaque</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Malen bis</source>
        <translation>Paint up to</translation>
    </message>
    <message>
        <source>Pinsel eckig</source>
        <translation>Square brush</translation>
    </message>
    <message>
        <source>Pinsel rund</source>
        <translation>Round brush</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Radieren bis</source>
        <translation>Erase up to</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Menü schließen</source>
        <translation>Close menu</translation>
    </message>
    <message>
        <source>Menü öffnen</source>
        <translation>Open menu</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Save texture as image</translation>
    </message>
    <message>
        <source>Textur importieren</source>
        <translation>Import texture</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Delete texture</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Original zeigen</source>
        <translation>Show original</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation>Selective painting</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General elements</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Data exchange</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Correction units</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Load corrections</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Save corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>My corrections</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite the existing corrections?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil painter</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil parameters</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Ultra wide range</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_BRIVEX</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_BRIVEX</source>
        <translation>Enlarged image</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept FAMILY_BRIVEX</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Compare Window Discard FAMILY_BRIVEX</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_BRIVEX</source>
        <translation>Keep the enlarged image</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_BRIVEX</source>
        <translation>Discard the enlarged image</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>SRCompare_DisplayType_0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRCompare_DisplayType_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRCompare_DisplayType_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRCompare_DisplayType_3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification of the comparison view</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture selection</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Geben Sie eine linke Begrenzung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine rechte Begrenzung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie einen Zeitindex ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linke Begrenzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rechte Begrenzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitindex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Resolution: %1 x %2 px</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation>End: %1</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the target settings?</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Video artefacts:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Video quality:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation>Reset target settings</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layer (*.%1)</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My layers</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite existing layers?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy layer</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameter range</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour to the target?</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer with the copied data?</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Target brightness contrast</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target parameters</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Target saturation contrast</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copy the data of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copy the source parameters to the target</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contrast of the target saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contrast of the target brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Invert the source colour selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switch this layer on or off</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Move the layer down</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Move the layer up</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Open or close the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Range of colours the layer acts on</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Paste copied data into this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the target colour in the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source colour in the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Remove this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Reset the colour settings of this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Save the mask of changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Show the mask of changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Show the basic parameters of the source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Softness of the source colour selection</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Colour module</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Maske hell</source>
        <translation>Bright mask</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Colour of the mask of changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Colour of the mask of selectable areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Update the image while a slider moves</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Neuer Layer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Add a layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Close the colour module</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layers</source>
        <translation>Load layers from a file</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layers</source>
        <translation>Save the layers to a file</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1:1</source>
        <translation>Show at 100 %</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the text</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>About Groupbox Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt: GNU Lesser General Public License v3&lt;/p&gt;&lt;p&gt;LibRaw: GNU Lesser General Public License v2.1&lt;/p&gt;&lt;p&gt;libtiff: libtiff licence&lt;/p&gt;&lt;p&gt;zlib: zlib licence&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;Videos are read and written by FFmpeg (GNU Lesser General Public License v2.1) when it is installed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Development: the Brivex team&lt;/p&gt;&lt;p&gt;Thanks to everyone who tested and sent photos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;p&gt;Copyright © Norvane. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Compress the variant list</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Close the variant browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Reset the variant browser</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved - this project will be loaded automatically at the next regular program start.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brivex</source>
        <translation>Exposure series found</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brivex Browser</source>
        <translation>Exposure series found in the browser</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove one-image series</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Sorting the files on disk has been switched on.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR preset</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Post-processing preset</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the exposure series or start the calculation</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source &amp; target folders...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove all series that hold only one image</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>File could not be copied</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Sort files on disk</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext brivex</source>
        <translation>Batch processing computes many exposure series in one go. Choose the source and target folders, the presets and the output format, then start.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext brivex</source>
        <translation>Check the exposure series found: move, remove or deactivate images, then start the calculation.</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Brivex:</source>
        <translation>Post-processing preset:</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the exposure series found...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose file format</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cancel batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to defaults</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder for the results</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder with the source images</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Restore the default name mask</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername</source>
        <translation>Invalid folder name</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a subfolder per sequence</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose grouping method</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>activate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>deactivate all series</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimisation</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the images as 360-degree panoramas</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Move the source files into folders per series</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name of the result files; placeholders are replaced per series</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete the source files after processing</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Save each result in a subfolder of its own</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise each image automatically</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>text size: large</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>text size: normal</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>text size: very large</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Size of the text</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Close the benchmark</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps </source>
        <translation>GPS position on a map</translation>
    </message>
    <message>
        <source>HDRExifDockwidget brivex</source>
        <translation>Shows the shooting data of the current image.</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps </source>
        <translation>Open the GPS position on a map</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation><numerusform>Exposure series with %n image</numerusform><numerusform>Exposure series with %n images</numerusform></translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weight presets</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget brivex</source>
        <translation>Shows the images of the exposure series with their exposure and weight.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switch this image of the series on or off</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Presets for weighting the exposures</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is currently the only active image.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Image of the exposure series</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of the image in EV</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Weighting of the image</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Weight of the image in the result</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Image created from another image</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRHistogramDockWidget Infotext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivex Kelvara Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;center&gt;&lt;p&gt;&lt;img src="images/startup.png"&gt;&lt;/p&gt;&lt;p&gt;&lt;font size="5"&gt;Welcome&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/center&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Brivex-Kelvara Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig entfernt werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnisbild wurde nicht geschrieben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dateien des Addons konnten nicht kopiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Der Exportordner ist nicht privat und wird nicht verwendet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to the clipboard...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>https://www.norvane.example/</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>https://www.norvane.example/order/CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>SR Bildgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Sekunden Abkürzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free style</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Super-Resolution fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Load video...</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Save video...</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoframe speichern...</source>
        <translation>Save video frame...</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'kelvara'-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the 'kelvara' product family to send to.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner oder Dateiname des Filter-Plugins sind ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Hoher Speicherbedarf - fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brivex kelvara Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'kelvara'-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the 'kelvara' product family.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROperatorDockWidget brivex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source> GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC brivex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LZW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>0470_ColorFilterWhite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0471_ColorFilterRed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0472_ColorFilterOrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0473_ColorFilterYellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0474_ColorFilterGreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0475_ColorFilterCyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0476_ColorFilterBlue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0477_ColorFilterPurple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbfilter_blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_grun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter_weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma-Aliasing Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryDelete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeometryPaste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget brivex VERSION_KAVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptimizerColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptimizerEntrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptimizerKlarheity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptimizerScharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptimizerTonwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Materialien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR ModeColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR ModeMono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Moduseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR PatchCache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Photographic settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Super Resolution Vorschau berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 128x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 16x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 256x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 32x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 64x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga 8x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRga2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss 1024x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss 16x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss 256x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss 4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss 64x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space_HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space_HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space_RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StacklistAllActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StacklistAllInActive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StacklistOnlythis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StacklistUptothis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_01_Wiese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_02_Altstadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_03_Strand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_04_Blume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_05_Wald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_06_Wuste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_07_Schneeberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_08_Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_09_Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StrukturTyp_10_Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Material Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>körnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the images as 360-degree panoramas</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht kopiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget brivex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>architecture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>created with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>1st order BSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow brivex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow brivex Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_01_Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_02_Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_03_Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_04_Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_05_Gewoelbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_06_Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_07_Botanik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_08_Gewaesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType_09_Makroaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung brivex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Rawformat Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Browser anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the overview.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Shows the overview in the web browser, ready to print.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export image series</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset window positions</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Save result video</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result in another program</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Hide interface</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatistic</name>
    <message>
        <source>About Fenster angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the statistics window.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window.</translation>
    </message>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window at every start.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Belichtung des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Deckkraft des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formen, auf die der Filter wirkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gamma Korrektur des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Größe des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grün des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne schützen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Intensität des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justieren des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Kontrast des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurve bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter abschneiden des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie im Bild ziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mischmodus und Deckkraft des Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Mitteltöne des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt im Bild wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Qualität des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauheit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten abschneiden des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schutz des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmente des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenstand des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sterne des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sättigung des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Temperatur des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Toleranz des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklung des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Weichheit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Weißpunkt des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellen des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenlänge des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergang des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>BRIVEX VERSION_KAVO</source>
        <translation>Kavo</translation>
    </message>
    <message>
        <source>BRIVEX VERSION_PRO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION_NAME BRIVEX</source>
        <translation>Brivex Kavo</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL BRIVEX</source>
        <translation>Brivex</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Die Datei %1 ist keine gültige Korrekturdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Starting the system</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Brivex Kelvara Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
