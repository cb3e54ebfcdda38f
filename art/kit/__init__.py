"""The drawing kit: point lists in, self-shaded storybook shapes out.

Coordinates are game units with y pointing down; the origin is where the thing touches the ground.
"""
