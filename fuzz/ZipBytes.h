#pragma once

// Zip archives made and read in memory through libzip, for the fuzz target of
// document archives (its mutator) and the maker of its seeds. Any member name
// can be written, two members of one name included.

#include <zip.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zipbytes {

struct Member {
    std::string name;
    std::string bytes;
    bool stored = false; // else deflated
};
using Members = std::vector<Member>;

// The members of an archive in memory, each read up to `cap` bytes; false when
// the bytes are not an archive libzip opens. A member that does not read whole
// (damaged) comes back with what could be read.
inline bool read(const std::uint8_t* data, std::size_t size, Members& out, std::size_t cap)
{
    out.clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return false;
    }
    zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!za) {
        zip_source_free(source);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count && i < 256; ++i) {
        Member m;
        const char* name = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        m.name = name ? name : "";
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_COMP_METHOD))
            m.stored = st.comp_method == ZIP_CM_STORE;
        if (zip_file_t* file = zip_fopen_index(za, zip_uint64_t(i), 0)) {
            char buffer[16384];
            for (zip_int64_t n; m.bytes.size() < cap && (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
                m.bytes.append(buffer, std::size_t(n));
            if (m.bytes.size() > cap)
                m.bytes.resize(cap);
            zip_fclose(file);
        }
        out.push_back(std::move(m));
    }
    zip_close(za);
    return true;
}

// The archive of the members, in order. Two members of one name are written as
// given: the second is added under a stand-in of the same length, and the bytes
// are patched afterwards.
inline std::string write(const Members& members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        zip_error_fini(&error);
        return {};
    }
    zip_source_keep(target);
    zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!za) {
        zip_source_free(target);
        return {};
    }
    std::vector<std::pair<std::string, std::string>> patches; // stand-in -> name
    std::vector<std::string> names;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        std::string name = m.name;
        bool taken = false;
        for (const std::string& n : names)
            taken = taken || n == name;
        if (taken || name.empty()) {
            // A stand-in name of the same length, found nowhere else.
            std::string standIn = name.empty() ? std::string("\x01") : name;
            for (std::size_t k = 0; k < standIn.size(); ++k)
                standIn[k] = char('A' + (i + k) % 26);
            standIn[0] = '\x7f';
            patches.emplace_back(standIn, name);
            name = standIn;
        }
        names.push_back(name);
        zip_source_t* source = zip_source_buffer(za, m.bytes.data(), m.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(za, name.c_str(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(za, zip_uint64_t(index), m.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    }
    std::string out;
    if (zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(target);
        return {};
    }
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(std::size_t(st.size));
        const zip_int64_t n = zip_source_read(target, out.data(), out.size());
        out.resize(n < 0 ? 0 : std::size_t(n));
        zip_source_close(target);
    }
    zip_source_free(target);
    for (const auto& [standIn, name] : patches) {
        if (standIn.size() != name.size())
            continue; // an empty name cannot be patched in: the stand-in stays
        for (std::size_t at = out.find(standIn); at != std::string::npos; at = out.find(standIn, at + 1))
            std::memcpy(out.data() + at, name.data(), name.size());
    }
    return out;
}

} // namespace zipbytes
