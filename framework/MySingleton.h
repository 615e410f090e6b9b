#pragma once
#include <memory>
#include <vector>

namespace MyClasses {

// Base of plain-object singletons: `class DataManager : public MySingleton<DataManager>`.
// Created on first access; main thread only, no lock.
template<class T>
class MySingleton {
public:
    static T& Instance()
    {
        if (!mInstance)
            mInstance = std::make_unique<T>();
        return *mInstance;
    }

    // The next Instance() makes a new T. The dropped one is kept alive, not destroyed, so references
    // that callers still hold stay valid.
    virtual void DestroyInstance()
    {
        if (mInstance)
            Retired().push_back(std::move(mInstance));
    }

    virtual ~MySingleton() = default;

protected:
    MySingleton() = default;

private:
    static std::vector<std::unique_ptr<T>>& Retired()
    {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }

    static inline std::unique_ptr<T> mInstance;
};

} // namespace MyClasses
