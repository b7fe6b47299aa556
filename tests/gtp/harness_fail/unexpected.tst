# Marks a reply that is right as a known failure: the runner must fail on it.
1 name
#? [fake]*
