#pragma once

/// The kind of a spawned or loaded asset.
enum class ResourceType { None, Model, Audio, Effect, Texture, Scene, AnimationClip, Mesh, Sprite };
