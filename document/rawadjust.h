#pragma once
// The RAW adjustment chain: one RGB48 picture developed with the values of
// the RAW module's value block (106 32-bit words: three reserved words, 101
// floats 0..1 and two switches, in a fixed word layout).
#include <cstdint>

#include "document/rawmoduledata.h"

class IExposure;

// Whether the block asks for the lens and perspective geometry step.
bool HasDistortionCorrection(const uint32_t* pBlock);

// Develops width x height RGB48 pixels: copies source to destination when
// they differ, then runs every step whose values are not neutral in place on
// the destination. The reference's full size scales the size-dependent
// values. Progress goes to the step (-1: none) in the window starting at
// fOffset, spanning fScale; fDivisor is the reciprocal of the scale.
void CalcRAWAdjustOnBuffer(const IExposure* pReference, const uint32_t* pBlock, unsigned uWidth, unsigned uHeight,
                           uint16_t* pSource, uint16_t* pDestination, int iProgressStep, float fOffset, float fScale,
                           float fDivisor);
