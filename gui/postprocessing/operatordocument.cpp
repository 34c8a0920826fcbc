#include "gui/postprocessing/operatordocument.h"

#include <QXmlStreamReader>

bool ParseOperatorDocument(const QByteArray& data, SOperatorDocument& doc, QString& strError, int& iLine,
                           int& iColumn)
{
    doc.operators.clear();
    QXmlStreamReader xml(data);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("operator")) {
                doc.operators.push_back({QStringLiteral("operator"), xml.attributes(), {}});
            } else if (depth >= 3 && !doc.operators.isEmpty()) {
                doc.operators.last().children.push_back({xml.name().toString(), xml.attributes(), {}});
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    if (xml.hasError()) {
        strError = xml.errorString();
        iLine = int(xml.lineNumber());
        iColumn = int(xml.columnNumber());
        doc.operators.clear();
        return false;
    }
    return true;
}
