#pragma once

// The tool extensions on a fake runner and a home folder of the test's own: a workspace for one
// extension, its listings waited for, and the jobs its actions start recorded instead of run.
#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Extensions/LocalExtensions.h"
#include "app/Extensions/ToolExtensions.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pelko::test {

struct ToolExtensionRig {
    struct StartedJob {
        QString title;
        QStringList command; // the executable, then the arguments
        QString directory;
        double timeout = 0;
        bool operator==(const StartedJob&) const = default;
    };

    QTemporaryDir home;
    FakeClock clock;
    FakeProcessRunner runner;
    // The real runner, for rigs whose tools really run.
    std::unique_ptr<LinuxProcessRunner> real;
    ExtensionRouter router;
    std::vector<StartedJob> jobs;
    std::unique_ptr<ToolExtensions> tools;
    std::unique_ptr<ExtensionWorkspace> workspace;

    enum class Runner { fake, real };

    // Registers the builders; `extras` fills in the services a test gives beyond the runner.
    explicit ToolExtensionRig(const std::function<void(ToolExtensions::Context&)>& extras = {},
                              Runner kind = Runner::fake)
    {
        if (kind == Runner::real)
            real = std::make_unique<LinuxProcessRunner>();
        ToolExtensions::Context context{.runner = real ? static_cast<ProcessRunner&>(*real) : runner,
                                        .clock = clock,
                                        .home = home.path(),
                                        .configHome = home.path() + QStringLiteral("/.config")};
        if (extras)
            extras(context);
        tools = std::make_unique<ToolExtensions>(std::move(context));
        tools->registerIn(router);
    }

    // An executable script at `relative` below the home folder; its full path.
    QString tool(const QString& relative, const QByteArray& body = "exit 0")
    {
        const QString path = home.path() + u'/' + relative;
        writeFile(path, "#!/bin/sh\n" + body + "\n");
        EXPECT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        return path;
    }

    // The runner's answer to every run of `program` (a path or a file name).
    void answer(const QString& program, const QString& output, int status = 0, const QString& error = {})
    {
        FakeProcessRunner::Script script;
        script.result = ScriptRunner::Output{.status = status, .standardOutput = output, .standardError = error};
        runner.setScript(program, script);
    }

    // Opens the extension in `section` with `query` and lists it to the end.
    ExtensionWorkspace& list(PelkoExtension extension, const QString& section, const QString& query = {})
    {
        if (!workspace || workspace->extension() != extension)
            workspace = std::make_unique<ExtensionWorkspace>(extension, query, router, [this](const ShellJob::Launch& launch) {
                jobs.push_back({.title = launch.title,
                                .command = QStringList{launch.executable} + launch.arguments,
                                .directory = launch.directory,
                                .timeout = launch.timeout});
                return std::unique_ptr<ShellJob>();
            });
        workspace->setSection(section);
        workspace->setQuery(query);
        workspace->refresh();
        EXPECT_TRUE(processEventsUntil([&] { return !workspace->busy(); })) << "the listing did not end";
        return *workspace;
    }

    QStringList ids() const
    {
        QStringList out;
        for (const ExtensionItem& row : workspace->rows())
            out << row.id;
        return out;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const ExtensionItem& row : workspace->rows())
            out << row.title;
        return out;
    }
    const ExtensionItem* row(const QString& id) const
    {
        for (const ExtensionItem& r : workspace->rows())
            if (r.id == id)
                return &r;
        return nullptr;
    }
    QStringList actionTitles(const QString& id) const
    {
        QStringList out;
        if (const ExtensionItem* r = row(id))
            for (const ExtensionCommand& command : r->actions)
                out << command.title;
        return out;
    }
    // Runs the row's action titled `title` (its confirmation taken as given) to its end; false
    // when the row has no such action.
    bool run(const QString& id, const QString& title)
    {
        const ExtensionItem* r = row(id);
        if (!r)
            return false;
        for (const ExtensionCommand& command : r->actions)
            if (command.title == title) {
                const ExtensionCommand chosen = command;
                workspace->execute(chosen);
                EXPECT_TRUE(processEventsUntil([&] { return !workspace->busy(); })) << "the action did not end";
                return true;
            }
        return false;
    }
    // Every run the runner was asked for: the program, then its arguments.
    std::vector<QStringList> commands() const
    {
        std::vector<QStringList> out;
        for (const ScriptRunner::Request& request : runner.calls())
            out.push_back(QStringList{request.program} + request.arguments);
        return out;
    }
};

} // namespace pelko::test
