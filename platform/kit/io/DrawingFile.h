// The platform's own drawing file, .kyd:
//
//   signature, version     8 bytes, uint32
//   classes                their names
//   objects                the handle and class of each, by ascending handle
//   roots, header          the tables and fixed records; the saved header variables
//   fields                 each object through its filer, where an id is a place in the list, from 1
//   checksum               CRC-32 of all that precedes it
//
// A file holds the live objects that the tables own, directly or not.
#pragma once

#include <memory>
#include <string>

#include "kit/db/OdDbDatabase.h"

std::string toDrawingFile(const OdDbDatabase& database);

// Trusts nothing that it reads; throws an OdError that says what is wrong.
std::unique_ptr<OdDbDatabase> fromDrawingFile(std::string bytes);

// Appends the checksum to all that goes before it.
std::string withChecksum(std::string bytes);
