#pragma once

#include <string>
#include <vector>

namespace vantu {

class TArena;

// Reads the blocks of an arena file into Arena: the ambience and the arena objects, each
// object with its faces built. Log, when given, receives "<position> <word>" for every word of
// every top-level line and of every line inside an object block. Throws EArenaFileError
// naming the file and the line.
void ReadArenaFile(const std::string& FileName, TArena& Arena, std::vector<std::string>* Log);

}  // namespace vantu
