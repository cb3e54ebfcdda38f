"""The big pictures of the front end: the maps, the menu, the loading screen and the postcards."""
