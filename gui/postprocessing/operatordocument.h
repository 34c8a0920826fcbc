#pragma once
// Operator definition documents (the program's own and those of add-ons),
// parsed into elements before any page is built from them. Only Qt Core.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

// An add-on's document above this size is not read; the program's own are
// a few hundred KiB.
inline constexpr qint64 kMaxAddonOperatorBytes = 4 * 1024 * 1024;

// One parsed operator definition document: the operator elements in
// document order, each with its parameter elements.
struct SOperatorElement
{
    QString strTag;
    QXmlStreamAttributes attributes;
    QVector<SOperatorElement> children;
};
struct SOperatorDocument
{
    QVector<SOperatorElement> operators;
};
// Parses a document; on failure the message, line and column of the error
// and an empty document.
bool ParseOperatorDocument(const QByteArray& data, SOperatorDocument& doc, QString& strError, int& iLine,
                           int& iColumn);
