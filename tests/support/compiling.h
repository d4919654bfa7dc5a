#pragma once

#include "core/base/progress.h"
#include "core/compiler/compile.h"
#include "platform/app_folders.h"
#include "support/scripts.h"

#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

/// Compiles events for DirectDraw playback in a frame of 640 by 480, with margins of 30 all round.
class CompilerTest : public testing::Test {
protected:
    CompilerTest()
    {
        settings.UseDirectDraw = true;
        settings.KaraokeLead = 0;
        style().MarginL = style().MarginR = style().MarginV = 30;
    }

    StyleDef& style() { return settings.LocalStyles.front(); }

    tl::expected<CompiledScript, CompileFailure> compile(std::vector<EventRow> events)
    {
        Script script;
        script.replace({.header = header, .events = std::move(events)});
        Progress unheard;
        return CompileScript(script, settings, folders, options, unheard);
    }

    /// The events must compile.
    std::vector<PlayItem> items(std::vector<EventRow> events)
    {
        return compile(std::move(events)).value().PlayItems;
    }

    /// An event that shows a new picture of 101 by 50 pixels.
    EventRow picture(const QString& name = "logo.bmp")
    {
        QImage image(101, 50, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(folder.filePath(name)));
        return Event(EventType::Picture, 0, 100, folder.filePath(name));
    }

    static EventRow WithEffect(EventRow event, const QString& effect)
    {
        event.Effect = effect;
        return event;
    }

    QTemporaryDir folder;
    AppFolders folders{folder.path()};
    Settings settings = TestSettings();
    ScriptHeader header;
    CompileOptions options;
};
