/*
 * Reads the ELF header and the program header table of a module file and gives the first reason to
 * refuse it, or an empty string when every check passes. The order matters: the header is checked
 * before its offsets are used, and the table must fit in the file before it is read.
 */
#include "module_image.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace rt {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#else
constexpr int kMachine = EM_NONE;  // dlopen itself judges the machine
#endif

// a + b <= limit, without overflow.
bool fits(uint64_t a, uint64_t b, uint64_t limit) {
    // The first test guards the subtraction: with limit 100, a = 120 stops here, where 100 - 120
    // would wrap to a huge unsigned number.
    return a <= limit && b <= limit - a;
}

}  // namespace

std::string checkModuleImage(const std::string& path) {
    // Opened at the end, so that tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot read module file";
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    in.seekg(0);
    Elf64_Ehdr header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not a content module (no ELF header)";
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB)
        return "not a content module (not a 64-bit little-endian object)";
    if (header.e_type != ET_DYN) return "not a content module (not a shared object)";
    if (kMachine != EM_NONE && header.e_machine != kMachine)
        return "not a content module (built for another machine)";
    // The table is read straight into an array of Elf64_Phdr, so entries of another size would be
    // misread.
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(Elf64_Phdr))
        return "not a content module (no program headers)";
    const uint64_t tableBytes = uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    if (!fits(header.e_phoff, tableBytes, size))
        return "truncated module (its program headers lie past the end of the file)";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    in.seekg(std::streamoff(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()), std::streamsize(tableBytes)))
        return "cannot read module file";
    // A segment with no bytes in the file, such as pure zero-filled data, may carry any offset.
    for (const Elf64_Phdr& s : segments)
        if (s.p_filesz > 0 && !fits(s.p_offset, s.p_filesz, size))
            return "truncated module (its segments reach past the end of the file)";
    return {};
}

}  // namespace rt
