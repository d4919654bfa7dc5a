#pragma once

#include <QByteArrayView>

// What the fuzzer feeds. Each target stops the process, with a message, when an input breaks a promise.

/// Makes what every target needs: an application for the fonts, and a folder of its own.
void StartFuzzing();

/// The first byte chooses one of the three readers, or the choice that the loader makes, and whether the file
/// is inserted into an open script; the rest is the file. What is read saves, the saved file opens again, and
/// from the second save on its bytes stay the same.
void FuzzScript(QByteArrayView input);

/// The settings file: what is read is written, and from the second writing on it stays the same.
void FuzzSettings(QByteArrayView input);

/// A WAV file, read as playback and as the timing panel read it.
void FuzzWav(QByteArrayView input);

/// A script in the program's own format, compiled for playback, its first items drawn, and its first rows
/// laid out as the preview lays them out.
void FuzzLayout(QByteArrayView input);
