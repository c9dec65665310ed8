/*
 * Runs the map generator with standard output as its log.
 */
#include <iostream>

#include "levelgen/Command.h"

int main(int argc, char** argv) { return Quarvel::LevelGen::RunCommand(argc, argv, std::cout); }
