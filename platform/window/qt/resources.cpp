// Loading the embedded resources, and the icon and string calls that read them, the strings in the
// user's language. A script that does not parse is left out, with its file, line and reason on
// stderr: every window or resource it held is then missing, as it would be from a program built
// without it.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QDirIterator>
#include <QFile>
#include <cstring>
#include <memory>

#include "icon_file.h"
#include "text_bytes.h"
#include "window_objects.h"

namespace {

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

QString ResourceFile(const std::string& name) {
    return ":/res/" + QString::fromStdString(name);
}

const ResourceEntry* FindEntry(const std::vector<ResourceEntry>& entries, int id) {
    for (const auto& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

template <class Content>
std::optional<Content> Reported(ScriptResult<Content> result) {
    if (!result.content) {
        qWarning("%s", result.error.c_str());
    }
    return std::move(result.content);
}

}  // namespace

const Resources& LoadedResources() {
    static const Resources resources = [] {
        Resources loaded;
        QByteArray header = ReadResource(ResourceFile("resource.h"));
        ResourceNames names = ParseResourceNames(View(header));
        QByteArray script = ReadResource(ResourceFile("resources.txt"));
        if (auto table = Reported(ParseResourceTable(View(script), "resources.txt", names))) {
            loaded.table = std::move(*table);
        }
        // Every file is looked at: a name filter would bring in the regular expression engine.
        QDirIterator files(":/res", QDir::Files);
        while (files.hasNext()) {
            QString path = files.next();
            if (!path.endsWith(".dlg")) {
                continue;
            }
            QByteArray text = ReadResource(path);
            std::string fileName = QFileInfo(path).fileName().toStdString();
            if (auto dialog = Reported(ParseDialogTemplate(View(text), fileName, names))) {
                loaded.dialogs[dialog->id] = std::move(*dialog);
            }
        }
        loaded.styleSheet = QString::fromUtf8(ReadResource(ResourceFile("look.qss")));
        return loaded;
    }();
    return resources;
}

const DialogTemplate* FindDialogTemplate(int id) {
    const auto& dialogs = LoadedResources().dialogs;
    auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : &found->second;
}

const MenuTemplate* FindMenu(int id) {
    for (const auto& menu : LoadedResources().table.menus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}

QString BitmapResourceFile(int id) {
    const ResourceEntry* entry = FindEntry(LoadedResources().table.bitmaps, id);
    return entry != nullptr ? ResourceFile(entry->value) : QString();
}

HICON LoadIconW(HINSTANCE, const wchar_t* resource) {
    // Icons are shared and live as long as the process, as loaded icon resources do.
    static auto* loaded = new std::map<int, std::unique_ptr<IconObject>>;
    int id = int(reinterpret_cast<std::uintptr_t>(resource));
    auto& icon = (*loaded)[id];
    if (!icon) {
        const ResourceEntry* entry = FindEntry(LoadedResources().table.icons, id);
        if (entry == nullptr) {
            return nullptr;
        }
        icon = std::make_unique<IconObject>(
            IconObject{IconFromFile(ReadResource(ResourceFile(entry->value)))});
    }
    return icon.get();
}

namespace {

// The string resource of that id in the user's language; nothing when there is none.
std::optional<std::string> StringResource(UINT id) {
    const ResourceEntry* entry = FindEntry(LoadedResources().table.strings, int(id));
    if (entry == nullptr) {
        return std::nullopt;
    }
    return ProgramText(TranslatedText(kResourceTableContext, entry->value));
}

}  // namespace

int LoadStringA(HINSTANCE, UINT id, char* buffer, int bufferSize) {
    const std::optional<std::string> text = StringResource(id);
    if (!text || bufferSize <= 0) {
        return 0;
    }
    size_t length = std::min(text->size(), size_t(bufferSize - 1));
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return int(length);
}

void AfxFormatString1(std::string& text, UINT id, const char* argument) {
    text = StringResource(id).value_or(std::string());
    const std::string value = argument;
    for (size_t at = text.find("%1"); at != std::string::npos;
         at = text.find("%1", at + value.size())) {
        text.replace(at, 2, value);
    }
}
