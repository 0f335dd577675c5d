# Registers every GoogleTest case of one test executable as its own ctest test, so that ctest's
# summary names each case and shows a skipped case as skipped. Runs inside ctest (listed in the
# tests folder's TEST_INCLUDE_FILES), before any test starts; the listing is kept next to the
# executable and read again only when the executable is newer than it.
#
# Set by the per-executable file that includes this one:
#   PELKO_CASES_EXECUTABLE  the test executable
#   PELKO_CASES_NAME        its name, the prefix of its cases' names (test_core_util)
#   PELKO_CASES_CONFIG      the file that sets these (a change to it lists the cases again)
#   PELKO_CASES_PROPERTIES  ctest properties of every case, as "NAME;VALUE;..." with the values'
#                           own semicolons escaped as "\;" (ENVIRONMENT holds a list)
#
# A case is named <executable>.<Suite>.<Case> (test_app_model.BuiltinCommands.ActionsCallTheirServices),
# so that `ctest -R test_app_model` still runs one folder's tests.
#
# An executable that is missing, or that cannot list its cases, becomes a single failing test,
# so that the other executables' cases still run and the summary says which one is broken.

set(_exe "${PELKO_CASES_EXECUTABLE}")
set(_name "${PELKO_CASES_NAME}")
set(_cases_file "${_exe}.cases.cmake")
# The listing is read from the JSON file GoogleTest writes, so that whatever a test main prints
# on standard output cannot be taken for a case.
set(_listing "${_exe}.cases.json")

function(_pelko_cases_quote out value)
    # A bracket argument takes any text as it stands; only a closing bracket of the same
    # length could end it early, so pick a length the text does not contain.
    set(eq "=")
    while(value MATCHES "]${eq}]")
        string(APPEND eq "=")
    endwhile()
    set(${out} "[${eq}[${value}]${eq}]" PARENT_SCOPE)
endfunction()

function(_pelko_cases_properties out)
    # Splitting the list keeps an escaped "\;" inside its value; quoting each value keeps it
    # one argument of set_tests_properties.
    set(text "")
    foreach(item IN LISTS PELKO_CASES_PROPERTIES)
        _pelko_cases_quote(q "${item}")
        string(APPEND text " ${q}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_pelko_cases_broken test_name reason)
    # The test runs the listing again, so its output shows what went wrong.
    _pelko_cases_quote(qname "${test_name}")
    _pelko_cases_quote(qexe "${_exe}")
    _pelko_cases_properties(props)
    file(WRITE "${_cases_file}.broken"
        "# ${reason}\n"
        "add_test(${qname} ${qexe} --gtest_list_tests)\n"
        "set_tests_properties(${qname} PROPERTIES${props})\n")
    include("${_cases_file}.broken")
endfunction()

function(_pelko_cases_write)
    file(REMOVE "${_listing}")
    execute_process(
        COMMAND "${_exe}" --gtest_list_tests "--gtest_output=json:${_listing}"
        TIMEOUT 120
        RESULT_VARIABLE result
        OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0 OR NOT EXISTS "${_listing}")
        _pelko_cases_broken("${_name}.ListsItsCases" "listing the cases failed: ${result}")
        return()
    endif()
    file(READ "${_listing}" json)
    string(JSON suites ERROR_VARIABLE err LENGTH "${json}" testsuites)
    if(err)
        _pelko_cases_broken("${_name}.ListsItsCases" "the listing is not readable: ${err}")
        return()
    endif()

    _pelko_cases_properties(props)
    set(script "")
    set(count 0)
    if(suites GREATER 0)
        math(EXPR last_suite "${suites} - 1")
        foreach(s RANGE ${last_suite})
            string(JSON suite GET "${json}" testsuites ${s} name)
            string(JSON cases LENGTH "${json}" testsuites ${s} testsuite)
            if(cases EQUAL 0)
                continue()
            endif()
            math(EXPR last_case "${cases} - 1")
            foreach(c RANGE ${last_case})
                string(JSON case GET "${json}" testsuites ${s} testsuite ${c} name)
                _pelko_cases_quote(qname "${_name}.${suite}.${case}")
                _pelko_cases_quote(qfilter "--gtest_filter=${suite}.${case}")
                _pelko_cases_quote(qexe "${_exe}")
                string(APPEND script "add_test(${qname} ${qexe} ${qfilter})\n")
                string(APPEND script "set_tests_properties(${qname} PROPERTIES SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]${props})\n")
                if(suite MATCHES "^DISABLED_" OR case MATCHES "^DISABLED_")
                    string(APPEND script "set_tests_properties(${qname} PROPERTIES DISABLED TRUE)\n")
                endif()
                math(EXPR count "${count} + 1")
            endforeach()
        endforeach()
    endif()
    if(count EQUAL 0)
        _pelko_cases_broken("${_name}.HasCases" "the executable lists no cases")
        return()
    endif()
    file(WRITE "${_cases_file}" "${script}")
endfunction()

if(NOT EXISTS "${_exe}")
    add_test(${_name}_NOT_BUILT "${_name}_NOT_BUILT")
elseif(EXISTS "${_cases_file}" AND "${_cases_file}" IS_NEWER_THAN "${_exe}"
       AND "${_cases_file}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
       AND "${_cases_file}" IS_NEWER_THAN "${PELKO_CASES_CONFIG}")
    include("${_cases_file}")
else()
    file(REMOVE "${_cases_file}" "${_cases_file}.broken")
    _pelko_cases_write()
    if(EXISTS "${_cases_file}")
        include("${_cases_file}")
    endif()
endif()
