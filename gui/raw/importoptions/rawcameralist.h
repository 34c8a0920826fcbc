#pragma once
// The camera models whose RAW files the program reads: the list of the RAW
// decoder that the image library's RAW loader runs on.
#include <QStringList>

namespace RawCameraList {
// "Maker Model" per entry, in the decoder's order.
QStringList Models();
// The makers: the models' first words in list order, each once.
QStringList Makers(const QStringList& lstModels);
}  // namespace RawCameraList
