// Operator definition documents, as the post-processing dock parses the
// program's own and those of add-ons.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "gui/postprocessing/operatordocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    SOperatorDocument doc;
    QString error;
    int line = 0, column = 0;
    if (!ParseOperatorDocument(bytes, doc, error, line, column)) {
        if (!doc.operators.isEmpty() || error.isEmpty()) __builtin_trap();
        return 0;
    }
    for (const SOperatorElement& op : doc.operators)
        for (const QXmlStreamAttribute& a : op.attributes)
            if (a.value().size() > qsizetype(size)) __builtin_trap();
    return 0;
}
