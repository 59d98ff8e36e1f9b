#pragma once

#include <string>
#include <string_view>

// The data folder holds every file the program reads: "Data.JLD", "Config.JLC",
// "AttackData.Txt", "Images\NNN.JPG", "Sounds\NNN.WAV", "Eye.bmp", "Ball.bmp" and
// "MAILTH~1.URL". Their names come from a system whose file names ignore letter case and
// use backslashes.

// The path of a file of the data folder: location (without a trailing separator, possibly
// empty) followed by a name that begins with a backslash, such as "\Images\007.JPG".
// Each part of the name is looked up exactly first; when no such entry exists, an entry of
// the same folder whose name differs only in the case of its letters is taken instead.
// A part that matches nothing keeps its own spelling, so the path can name a file to create.
std::string DataFilePath(std::string_view location, std::string_view backslashName);

enum class TCreatureFile { Picture, Cry };

// The name of a creature's picture, "\Images\" + number text + ".JPG", or of its cry,
// "\Sounds\" + number text + ".WAV", the number text being the number box's. Only a text of
// digits names a file: for any other text the name is empty.
std::string CreatureFileName(TCreatureFile file, std::string_view numberText);
