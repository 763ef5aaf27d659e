max x1 + x2
st
  x1 - x2 <= 1
end
Pivots
x2 non borné
