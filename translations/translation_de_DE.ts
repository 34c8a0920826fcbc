<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Die beiden Bilder tauschen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ansicht entlang der ersten Diagonale teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ansicht entlang der zweiten Diagonale teilen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Bilder nebeneinander zeigen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Darstellung der Helligkeit wählen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Helligkeitsschwellen einstellen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsansicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Bilder übereinander zeigen</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließen, ohne den Zuschnitt zu übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließen, ohne die Reihe zuzuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Alle Bilder der Reihe zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Ganzes Bild wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Zugeschnittenes Bild speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Hintergrund hinter dem Text</translation>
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
        <translation>Text unten platzieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text oben platzieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Untertitel auf dem Bild</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des zugeschnittenen Bildes</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Belichtungsreihenanalyse: Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Belichtungsreihenanalyse: Schließen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Belichtungsreihenanalyse: Belichtungsprobleme deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passende Auflösung.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gammakorrektur</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Helligkeitsangleich nicht verfügbar, die Textur wird ohne ihn erzeugt</source>
        <translation>Helligkeitsangleich nicht verfügbar, die Textur wird ohne ihn erzeugt</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>Gleicht die Helligkeit der Bilder vor dem Zusammenfügen aneinander an.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>Für Bilder mit feinen Strukturen wie Laub oder Gras.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>Für Bilder mit groben Strukturen wie Mauern oder Felsen.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>Für Bilder mit sehr feinen Strukturen wie Sand oder Stoff.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>Radialer Kantenangleich</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>Kantenangleich per Schablonenkopie</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>Symmetrischer Kantenangleich</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Möchten Sie eine Schärfeprüfung berechnen lassen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Das Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildsequenz laden?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Schablonenkopie</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Texturdatei konnte nicht geschrieben werden</source>
        <translation>Texturdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Texturdatenbank konnte nicht eingeladen werden</source>
        <translation>Texturdatenbank konnte nicht eingeladen werden</translation>
    </message>
    <message>
        <source>Texturdatenbank konnte nicht gespeichert werden</source>
        <translation>Texturdatenbank konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Einige Bilder des Videos konnten nicht umgewandelt werden. Die Sequenz ist womöglich unvollständig.</translation>
    </message>
    <message>
        <source>Video konnte nicht umgewandelt werden</source>
        <translation>Video konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Welche Schärfegrenze möchten Sie festlegen?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Wollen Sie die Bildvorbereitung öffnen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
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
        <translation>Zurücksetzen</translation>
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
        <translation>Geometriefenster schließen</translation>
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
        <translation>Alle Geometrien entfernen</translation>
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
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Zeichner</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Verlauf hinzufügen</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>An unexpected error has occurred. Code: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: %1</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0030</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0030</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0101</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0101</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0130</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0130</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0201</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0201</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0230</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0230</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. Code: 0330</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Code: 0330</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Das gewählte Videoformat wird zu einer großen Videodatei führen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Videodatei wird verarbeitet</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Videodatei wird verarbeitet (Ton)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Videodatei wird verarbeitet (Umwandlung)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Videodatei wird verarbeitet (Abschluss)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Videodatei wird verarbeitet (Bild)</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Soll die Videobearbeitung wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Videobearbeitung</source>
        <translation>Videobearbeitung</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Korrigiertes Bild so vergrößern, dass keine leeren Ränder bleiben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Bild als 360-Grad-Panorama behandeln</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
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
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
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
        <translation>Farbe unter dem Mauszeiger (Farbton, Sättigung, Helligkeit)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (Rot, Grün, Blau)</translation>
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
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>ISO %1</source>
        <translation>ISO %1</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Auflösung: %1x%2 Pixel (%3 MP)</translation>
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
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>RAW-Einstellungen anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>RAW-Entwicklung schließen</translation>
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
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren Benutzerprofile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Benutzerprofil hinzufügen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ein Benutzerprofil hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Ein Benutzerprofil aus den aktuellen Einstellungen hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Liste der Profile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Einstellungen auf das gespeicherte Profil zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Profil automatisch wählen</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Einstellungen der Kategorie %1 zeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Einstellungen zeigen</translation>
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
        <translation>Aberrationskorr.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillanz</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Lässt helle Farben leuchten, ohne sie zu überbelichten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Hellt dunkle Bereiche auf und dunkelt helle Bereiche ab</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Belichtungskorrektur in EV-Stufen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Feine Belichtungskorrektur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Gesamthelligkeit des Bildes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Kontrast des Bildes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Helligkeit der Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Holt abgeschnittene Lichter in den darstellbaren Bereich zurück</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Helligkeit der Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Holt abgeschnittene Schatten in den darstellbaren Bereich zurück</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Legt den dunkelsten Ton des Bildes fest</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Sanfter Kontrast, der Schatten und Lichter schont</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Legt den hellsten Ton des Bildes fest</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Lokaler Kontrast mittlerer Strukturen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Klarheit in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Klarheit in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Klarheit in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Kontrast der feinsten Strukturen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Mikrodetails in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Mikrodetails in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Mikrodetails in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Macht feine Details weicher</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entfernt Streifen durch Sensor-Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Rauschminderung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Verringert Farbrauschen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Verringert großflächige Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet flächige Bereiche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt Hotpixel des Sensors</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualität der Rauschminderung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt die Farben zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt die Farben zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Farbbalance der dunklen Töne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Dunkle Töne zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Dunkle Töne zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Dunkle Töne zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Farbbalance der hellen Töne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Helle Töne zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Helle Töne zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Helle Töne zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt farbige Säume an Kanten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Korrigiert blaue Beugungssäume</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Korrigiert grüne Beugungssäume</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Korrigiert rote Beugungssäume</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleicht die Farben aus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt schwache Farben mehr als kräftige</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Dreht alle Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Leuchtkraft der Farben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Farbsättigung in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Mildert die Farben zu Pastelltönen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Farbsättigung in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Passt die Gelbtöne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Passt die Grüntöne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Passt die himmelblauen Töne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Passt die königsblauen Töne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Passt die Magentatöne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Passt die Orangetöne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Passt die Rottöne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Passt die violetten Töne an</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Ändert das Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Kippt das Bild horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Korrigiert Tonnen- und Kissenverzeichnung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Korrigiert abgedunkelte Bildecken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild vertikal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Korrigiert horizontal stürzende Linien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Korrigiert vertikal stürzende Linien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt das Bild vertikal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Lichts</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Farbe des Lichts</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Automatisches Seitenverhältnis</source>
        <translation>Automatisches Seitenverhältnis</translation>
    </message>
    <message>
        <source>Bild %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Bildmontage</source>
        <translation>Bildmontage</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Details verringern</source>
        <translation>Details verringern</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Effektmischung</source>
        <translation>Effektmischung</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>Einfärben %1</source>
        <translation>Einfärben %1</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Farbfilter %1</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Farbintensität erhöhen</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Farbintensität verringern</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Farbverschiebung</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Haut glätten</source>
        <translation>Haut glätten</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
        <translation>Position Anfang</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Position Ende</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Position Hoch</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Position Runter</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>SP_KontextMenu_First</source>
        <translation>An erste Stelle</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Last</source>
        <translation>An letzte Stelle</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>SP_KontextMenu_Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Schnittmenge</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Skalierung horizontal</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Skalierung vertikal</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Subtrahieren</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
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
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Maske ausblenden</translation>
    </message>
    <message>
        <source>Maske voll deckend</source>
        <translation>Maske voll deckend</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Malen bis</source>
        <translation>Malen bis</translation>
    </message>
    <message>
        <source>Pinsel eckig</source>
        <translation>Pinsel eckig</translation>
    </message>
    <message>
        <source>Pinsel rund</source>
        <translation>Pinsel rund</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Radieren bis</source>
        <translation>Radieren bis</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>Menü schließen</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>Menü öffnen</source>
        <translation>Menü öffnen</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Textur als Bild speichern</translation>
    </message>
    <message>
        <source>Textur importieren</source>
        <translation>Textur importieren</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Textur löschen</translation>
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
        <translation>Gewichtung</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Original zeigen</source>
        <translation>Original zeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation>Selektives Malen</translation>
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
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenzabspieler</translation>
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
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Datenaustausch</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Korrekturen laden</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Korrekturen speichern</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Meine Korrekturen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Korrekturen wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Schablonen-Zeichner</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Schablonen-Parameter</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Ultraweiter Bereich</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiter Bereich</translation>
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
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_BRIVEX</source>
        <translation>Vergrößertes Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept FAMILY_BRIVEX</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Compare Window Discard FAMILY_BRIVEX</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_BRIVEX</source>
        <translation>Vergrößertes Bild übernehmen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_BRIVEX</source>
        <translation>Vergrößertes Bild verwerfen</translation>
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
        <translation>Vergrößerung der Vergleichsansicht</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CTimelineLabel</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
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
        <translation>Auflösung: %1 x %2 px</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Ende: %1</source>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>Bilder/s:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Zieleinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Videoartefakte:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Videoqualität:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Ziel Einstellungen zurücksetzen</source>
        <translation>Zieleinstellungen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Ebene (*.%1)</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Ebenen einladen</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Meine Ebenen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll diese Ebene wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Ebenen wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Ebene kopieren</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quellfarbe kopieren</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quellparameter</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quellweichheit</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quellfarbe wirklich ins Ziel kopiert werden?</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll diese Ebene wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel-Helligkeitskontrast</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Zielparameter</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel-Sättigungskontrast</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Daten dieser Ebene kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Quellparameter ins Ziel kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Zielsättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Zielhelligkeit</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Quellfarbauswahl umkehren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Diese Ebene ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Ebene nach unten verschieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Ebene nach oben verschieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ebene auf- oder zuklappen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Farbbereich, auf den die Ebene wirkt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Kopierte Daten in diese Ebene einfügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Zielfarbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quellfarbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Diese Ebene entfernen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Farbeinstellungen dieser Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Maske der geänderten Bereiche speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Maske der geänderten Bereiche zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Grundparameter der Quelle zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Weichheit der Quellfarbauswahl</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Farbmodul</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Maske hell</source>
        <translation>Helle Maske</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Farbe der Maske geänderter Bereiche</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Farbe der Maske wählbarer Bereiche</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Bild schon während der Reglerbewegung aktualisieren</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Layer laden</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>Neuer Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Farbmodul schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layers</source>
        <translation>Ebenen aus einer Datei laden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layers</source>
        <translation>Ebenen in einer Datei speichern</translation>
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
        <translation>In 100 % zeigen</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Text löschen</translation>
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
        <translation>&lt;p&gt;Qt: GNU Lesser General Public License v3&lt;/p&gt;&lt;p&gt;LibRaw: GNU Lesser General Public License v2.1&lt;/p&gt;&lt;p&gt;libtiff: libtiff-Lizenz&lt;/p&gt;&lt;p&gt;zlib: zlib-Lizenz&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;Videos werden mit FFmpeg (GNU Lesser General Public License v2.1) gelesen und geschrieben, sofern es installiert ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Entwicklung: das Brivex-Team&lt;/p&gt;&lt;p&gt;Dank an alle, die getestet und Fotos geschickt haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;p&gt;Copyright © Norvane. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Variantenliste komprimieren</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Varianten-Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Varianten-Browser zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client-Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brivex</source>
        <translation>Gefundene Belichtungsreihe</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brivex Browser</source>
        <translation>Im Browser gefundene Belichtungsreihe</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätzte Restzeit</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Das Umsortieren der Dateien auf der Festplatte wurde eingeschaltet.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-Voreinstellung</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Nachbearbeitungs-Voreinstellung</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Alle Reihen mit nur einem Bild entfernen</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR-Voreinstellung:</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext brivex</source>
        <translation>Die Stapelverarbeitung berechnet viele Belichtungsreihen in einem Durchgang. Quell- und Zielordner, Voreinstellungen und Ausgabeformat wählen, dann starten.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext brivex</source>
        <translation>Gefundene Belichtungsreihen prüfen: Bilder verschieben, entfernen oder deaktivieren, dann die Berechnung starten.</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 16 Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Ordner wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 Bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Brivex:</source>
        <translation>Nachbearbeitungs-Voreinstellung:</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32 Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Speicherformat wählen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 Bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner für die Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Ordner mit den Quellbildern wählen</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Standard-Namensmaske wiederherstellen</translation>
    </message>
    <message>
        <source>Ungültiger Ordnername</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterordner pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Zuordnungsverfahren wählen</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Bilder als 360-Grad-Panoramen behandeln</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Quelldateien in Ordner je Reihe verschieben</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name der Ergebnisdateien; Platzhalter werden je Reihe ersetzt</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Quelldateien nach der Verarbeitung löschen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Jedes Ergebnis in einem eigenen Unterordner speichern</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Bild automatisch optimieren</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark Window Title</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Größe des Textes</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Benchmark schließen</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps </source>
        <translation>GPS-Position auf einer Karte</translation>
    </message>
    <message>
        <source>HDRExifDockwidget brivex</source>
        <translation>Zeigt die Aufnahmedaten des aktuellen Bildes.</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps </source>
        <translation>GPS-Position auf einer Karte öffnen</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation><numerusform>Belichtungsreihe mit %n Bild</numerusform><numerusform>Belichtungsreihe mit %n Bildern</numerusform></translation>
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
        <translation>HDR-Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget brivex</source>
        <translation>Zeigt die Bilder der Belichtungsreihe mit Belichtung und Gewicht.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Dieses Bild der Reihe ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Vorgaben zur Gewichtung der Belichtungen</translation>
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
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert des Bildes in EV</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtung des Bildes</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Gewicht des Bildes im Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Aus einem anderen Bild erzeugt</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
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
        <translation>Ja</translation>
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
        <translation>Nein</translation>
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
        <translation>größer</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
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
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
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
        <translation>Ansicht</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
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
        <translation>Belichtungsreihe</translation>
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
        <translation>Bestellen</translation>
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
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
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
        <translation>&lt;html&gt;&lt;body&gt;&lt;center&gt;&lt;p&gt;&lt;img src="images/startup.png"&gt;&lt;/p&gt;&lt;p&gt;&lt;font size="5"&gt;Willkommen&lt;/font&gt;&lt;/p&gt;&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/center&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Brivex-Kelvara Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Dateien des Addons konnten nicht kopiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Defaultfont</translation>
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
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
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
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Fontsize 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Fontsize 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Fontsize 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Fontsize 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Fontsize 5</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Fontsize...</translation>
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
        <translation>Histogramm</translation>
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
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Neutral Homepage</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>https://www.norvane.example/order/CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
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
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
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
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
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
        <translation>Shortcut Window...</translation>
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
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>StyleSheet 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>StyleSheet 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>StyleSheet 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>StyleSheet 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>StyleSheet 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>StyleSheet 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>StyleSheet 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>StyleSheet free</translation>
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
        <translation>Texturdatenbank speichern</translation>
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
        <translation>Tonemapping/Post-Processing</translation>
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
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Video einladen...</translation>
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
        <translation>Video speichern...</translation>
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
        <translation>Videoframe speichern...</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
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
        <translation>Wählen Sie eine Anwendung der 'kelvara'-Produktfamilie für die Übertragung.</translation>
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
        <translation>Zum Download bitte den Link anklicken</translation>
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
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'kelvara'-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'kelvara'-Produktfamilie.</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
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
        <translation>Nein</translation>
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
        <translation>scharf</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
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
        <translation>weich</translation>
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
        <translation>gering</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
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
        <translation>weich</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Belichtungsreihen</translation>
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
        <translation>Bildvorbereitung</translation>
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
        <translation>Blau</translation>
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
        <translation>Einzelbilder</translation>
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
        <translation>Grün</translation>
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
        <translation>JPEG 8 Bit (*.jpg)</translation>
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
        <translation>Ok</translation>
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
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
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
        <translation>TIFF 8 Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 Bit (*.tiff)</translation>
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
        <translation>aus</translation>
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
        <translation>hoch</translation>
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
        <translation>niedrig</translation>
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
        <translation>Übernehmen</translation>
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
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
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
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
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
        <translation>Farbe</translation>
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
        <translation>Helligkeit</translation>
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
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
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
        <translation>Lichter</translation>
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
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
        <translation>Schatten</translation>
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
        <translation>Sättigung</translation>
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
        <translation>Weichheit</translation>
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
        <translation>dunkel</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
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
        <translation>hell</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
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
        <translation>scharf</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Bilder als 360-Grad-Panoramen behandeln</translation>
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
        <translation>weich</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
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
        <translation>Vergeben Sie einen Namen:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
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
        <translation>Zurücksetzen</translation>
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
        <translation>Ja</translation>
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
        <translation>Nein</translation>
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
        <translation>Ok</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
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
        <translation>Ok</translation>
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
        <translation>Variantenbrowser</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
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
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil oben</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Übersicht.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Zeigt die Übersicht im Webbrowser, bereit zum Drucken.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Verdichten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Bildreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fensterpositionen zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Ergebnisvideo speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnis extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Oberfläche ausblenden</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt das Statistikfenster.</translation>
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
        <translation>Übernehmen</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster.</translation>
    </message>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Start.</translation>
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
        <translation>Belichtung</translation>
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
        <translation>Blau</translation>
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
        <translation>Deckkraft</translation>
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
        <translation>Drehung</translation>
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
        <translation>Dynamische Helligkeit</translation>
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
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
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
        <translation>Gammakorrektur</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>Größe des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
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
        <translation>Helligkeit</translation>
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
        <translation>Intensität</translation>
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
        <translation>Kontrast</translation>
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
        <translation>Lichter</translation>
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
        <translation>Linsenkorrektur</translation>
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
        <translation>Mitteltöne</translation>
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
        <translation>Qualität</translation>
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
        <translation>Rot</translation>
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
        <translation>Schatten</translation>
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
        <translation>Schwarzpunkt</translation>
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
        <translation>Sättigung</translation>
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
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperatur des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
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
        <translation>Verlauf</translation>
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
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Weichheit des Filters einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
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
        <translation>hoch</translation>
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
        <translation>niedrig</translation>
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
        <translation>Belichtungsreihe erzeugen</translation>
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
        <translation>Bildvorbereitung</translation>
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
        <translation>Ladevorgang</translation>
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
        <translation>Stapelverarbeitung</translation>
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
        <translation>Texturdatenbank speichern</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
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
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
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
