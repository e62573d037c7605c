// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tessaline::test {

// What the start of a process reads before the application object exists,
// as a test gives it: the environment and the command line.

// Unsets the environment variables named while it lives and then sets each
// back as it was, so that a case sees only the variables it sets itself and
// leaves the next case the environment it found.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::span<const char* const> names)
        : m_names(names.begin(), names.end()) {
        for (const std::string& name : m_names) {
            if (qEnvironmentVariableIsSet(name.c_str())) m_saved[name] = qgetenv(name.c_str());
            qunsetenv(name.c_str());
        }
    }
    ~EnvironmentGuard() {
        for (const std::string& name : m_names) {
            const auto saved = m_saved.find(name);
            if (saved != m_saved.end())
                qputenv(name.c_str(), saved->second);
            else
                qunsetenv(name.c_str());
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    std::vector<std::string> m_names;
    std::map<std::string, QByteArray> m_saved;
};

// Sets the variables given; only those a guard names are put back afterwards.
inline void setEnvironment(const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) qputenv(name.c_str(), value.c_str());
}

// A command line as main() receives it: the program's name, the arguments
// and a null pointer after them, in storage of its own.
class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> arguments = {})
        : m_arguments(std::move(arguments)) {
        m_argv.push_back("tessaline-color-picker");
        for (const std::string& argument : m_arguments) m_argv.push_back(argument.c_str());
        m_argv.push_back(nullptr);
    }
    // The pointers point into the object's own strings.
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    int argc() const { return static_cast<int>(m_argv.size()) - 1; }
    const char* const* argv() const { return m_argv.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<const char*> m_argv;
};

}  // namespace tessaline::test
