# Unity builds: the libraries' sources are compiled in batches of PELKO_UNITY_BATCH files, one
# compiler run per batch, so the Qt and standard headers they share are parsed once per batch
# instead of once per file. Turned off with -DPELKO_UNITY_BUILD=OFF (for example to see which
# file a compile error really comes from, or to rebuild a single edited file quickly).
#
# In a batch, the names private to each file (anonymous namespaces, static functions) share one
# scope. Two files that define the same private name must not meet in a batch: the build fails,
# or, worse, a call may pick the other file's function of the same name when its parameters fit
# better. The files below define such a name that another file of their library defines too;
# each is compiled on its own. A new clash shows as a "redefinition" error in a Unity/unity_N
# file: rename the private name, or add one of the two files here.

option(PELKO_UNITY_BUILD "Compile the libraries' sources in batches" ON)
set(PELKO_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
set(PELKO_TEST_UNITY_BATCH 4 CACHE STRING "Test sources per unity batch")

if(PELKO_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${PELKO_UNITY_BATCH})
endif()

# Called once every library has been defined (the properties belong to the sources' folder).
function(pelko_unity_exclusions)
  set(alone
    # table(), Row, Table, capitalised(), isAsciiDigit(), names(), plural(), readNumber(),
    # seconds(), lastComponent()
    core/apps/AppCategories.cpp
    core/calc/ColorParser.cpp
    core/calc/DevTools.cpp
    core/calc/DevUtilitiesNumbers.cpp
    core/calc/DurationParser.cpp
    core/calc/NumberReading.cpp
    core/i18n/LocalizedKeywords.cpp
    core/process/ScriptRunner.cpp
    core/storage/UsageStore.cpp
    # kInterface, kPath, kService, keysymOf(), readProcFile(), systemError()
    platform/linux/DBusPreviewService.cpp
    platform/linux/EwmhActiveWindows.cpp
    platform/linux/FreedesktopTrash.cpp
    platform/linux/LinuxVolumes.cpp
    platform/linux/PortalColorScheme.cpp
    platform/linux/XcbGlobalHotkeys.cpp
    # app(), appOfProcess(), call(), entry(), filled(), find(), isLineBreak(), lastComponent(),
    # named(), pause(), standardised(), stored(), trimmedQuery(), withAlpha(), included(), sourceOf()
    app/App/AppFeatureServices.cpp
    app/Apps/AppShortcutsIndex.cpp
    app/Apps/IndexedAppSource.cpp
    app/Commands/DirectoryResults.cpp
    app/Files/FileActivity.cpp
    app/Files/FileProviders.cpp
    app/Files/FileTransforms.cpp
    app/Model/BuiltinCommands.cpp
    app/Panel/FixIts.cpp
    app/Panel/PaletteStyle.cpp
    app/Panel/PaletteView.cpp
    app/Quick/ClipboardCount.cpp
    app/Quick/EmojiResults.cpp
    app/Search/ActionRows.cpp
    app/Search/SearchSources.cpp
    app/Shortcuts/ShortcutsIndex.cpp
  )
  set(files "")
  foreach(f ${alone})
    if(EXISTS "${PROJECT_SOURCE_DIR}/src/${f}")
      list(APPEND files "${PROJECT_SOURCE_DIR}/src/${f}")
    endif()
  endforeach()
  if(files)
    set_source_files_properties(${files} DIRECTORY "${PROJECT_SOURCE_DIR}/src"
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
