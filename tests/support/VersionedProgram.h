#pragma once
// Program files for the updater's tests: a small 64-bit ELF file that carries a version block with
// the given product and file versions, and a payload that tells one file from another.
#include <array>
#include <string>
#include <string_view>

#include "platform/Types.h"

using VersionParts = std::array<WORD, 4>;

std::string MakeVersionedProgram(const VersionParts& product, const VersionParts& file, std::string_view payload);
