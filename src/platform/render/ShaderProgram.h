#pragma once
// A linked GL program. Throws std::runtime_error with the compiler's log when a stage fails.
#include <cstdint>
#include <string_view>

class ShaderProgram {
public:
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    /// -1 when the program has no such uniform (the compiler may have dropped an unused one).
    int Uniform(const char* name) const;
    uint32_t Id() const { return _id; }

private:
    uint32_t _id = 0;
};
