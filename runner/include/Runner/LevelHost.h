#pragma once

#include "Core/Array.h"
#include "Core/Math.h"
#include "Core/Name.h"
#include "Core/String.h"

#include <functional>
#include <memory>

class UClass;
class UObject;
class UWorld;
class FGameViewport;
class FScreenPrintForwarder;

// The engine side of a level: a world that has begun play, with its viewport and player 0's
// character, and the engine calls the runner makes on them. It makes the current viewport, so no
// other may exist while it lives.
class FLevelHost
{
public:
    FLevelHost(int32 ViewportWidth, int32 ViewportHeight);
    ~FLevelHost();
    FLevelHost(const FLevelHost&) = delete;
    FLevelHost& operator=(const FLevelHost&) = delete;

    UWorld* GetWorld() const { return World; }
    FGameViewport& GetViewport() const { return *Viewport; }
    double GetTimeSeconds() const;

    // Prints to the screen go here as they happen.
    void SetScreenPrinter(std::function<void(const FString&)> Printer);

    bool IsSpawnableActorClass(const UClass* Class) const;
    // Deferred spawn at the identity transform; SetUp runs on the actor before the construction
    // script and begin play. Null when the engine refused.
    UObject* SpawnActor(UClass* Class, const std::function<void(UObject* Actor)>& SetUp);
    // False when Object is not an actor.
    bool DestroyActor(UObject* Object);
    // Player 0's character; none once it is destroyed.
    UObject* GetPlayer() const;
    // False when player 0's character is gone.
    bool MovePlayer(const FVector& Location);
    void Tick(float DeltaSeconds);

    // The viewport's widgets as text, one line each.
    TArray<FString> DescribeScreen() const;

    // An object of the level by its engine name: an actor (destroyed ones included until they are
    // collected), something made inside the world, one of a live actor's parts, or a transient object.
    UObject* FindByEngineName(FName Name) const;

private:
    UWorld* World = nullptr;
    std::unique_ptr<FGameViewport> Viewport;
    std::unique_ptr<FScreenPrintForwarder> ScreenForwarder;
};
