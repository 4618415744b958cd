#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A fault in authored content. Its text names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only JSON value that knows where it was written. Copies are cheap and share the value.
/// Asking for a kind that it is not throws a `ContentError`.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };
    using Member = std::pair<std::string, Json>;

    /// Comments are allowed. `file` is the name that error messages give.
    static Json Parse(std::string_view text, const std::string& file);
    /// A value typed on a command line: read as JSON where it is JSON, and always readable as text.
    static Json ParseLoosely(const std::string& text, const std::string& place);
    static Json MakeList(std::vector<Json> items, std::string place);
    static Json MakeRecord(std::vector<Member> members, std::string place);

    bool Is(Kind kind) const;
    bool Bool() const;
    double Number() const;
    int Int() const;
    const std::string& Text() const;
    const std::vector<Json>& Items() const;
    /// In the order they were written.
    const std::vector<Member>& Members() const;

    const Json* Find(std::string_view key) const;
    /// A member that has to be there.
    const Json& operator[](std::string_view key) const;
    /// This record with one member replaced or added.
    Json With(const std::string& key, Json value) const;

    /// Such as "Prefab/Door.json: /children/2/pos".
    const std::string& Place() const;
    [[noreturn]] void Fail(std::string_view why) const;

    /// `T::FromJson` of this value, worked out once: every instance of a template shares its meshes and clips.
    template <class T>
    std::shared_ptr<const T> Shared() const {
        using Pointer = std::shared_ptr<const T>;
        if (!std::any_cast<Pointer>(&Built())) Built() = Pointer(std::make_shared<T>(T::FromJson(*this)));
        return std::any_cast<Pointer>(Built());
    }

private:
    struct Node;
    struct Builder;

    explicit Json(Node value);
    const Node& Expect(Kind kind) const;
    std::any& Built() const;

    std::shared_ptr<Node> node;
};

}  // namespace engine
