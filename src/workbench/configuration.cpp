#include "workbench/configuration.h"

#include <array>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/text_file.h"

namespace lorven::Misc1 {
namespace {

struct Key {
    const char* Name;
    QString AppConfig::*Member;
};

constexpr auto kKeys = std::to_array<Key>({
    {"projdir", &AppConfig::ProjDir},
    {"reguser", &AppConfig::RegUser},
    {"affliation", &AppConfig::Affliation},
    {"address", &AppConfig::Address},
    {"email", &AppConfig::Email},
    {"associate", &AppConfig::Associate},
});

/// A file edited by hand may have up to this many characters in front of a key.
constexpr qsizetype kLongestKeyIndent = 8;

const Key* KeyOf(const QString& line) {
    // An exact key goes first, or the value of "email=myaddress" would pass for a key.
    for (const Key& key : kKeys) {
        if (line.section('=', 0, 0) == key.Name) {
            return &key;
        }
    }
    for (const Key& key : kKeys) {
        if (const qsizetype start = line.indexOf(key.Name);
            start >= 0 && start <= kLongestKeyIndent) {
            return &key;
        }
    }
    return nullptr;
}

}  // namespace

AppConfig ReadConfigFile(const QString& path) {
    AppConfig config;
    for (const QString& line : ReadLines(path)) {
        if (const Key* key = KeyOf(line)) {
            config.*key->Member = TrimLeft(line.mid(line.indexOf('=') + 1));
        }
    }
    return config;
}

void WriteConfigFile(const QString& path, const AppConfig& config) {
    QStringList lines;
    for (const Key& key : kKeys) {
        lines << key.Name + ('=' + config.*key.Member);
    }
    WriteLines(path, lines);
}

}  // namespace lorven::Misc1
